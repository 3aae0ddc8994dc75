// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"

#include "app/about_dialog.h"
#include "compose/command_language.h"
#include "compose/composer_panel.h"
#include "compose/field_preview.h"
#include "compose/preset_chooser.h"
#include "editor/common_dialog.h"
#include "editor/message_editor.h"
#include "link/display_facts.h"
#include "link/display_link.h"
#include "link/display_operations.h"
#include "link/ms_comm.h"
#include "link/port_directory.h"
#include "link/port_discovery.h"
#include "link/port_list_follower.h"
#include "widgets/line_shape.h"
#include "widgets/message_box.h"
#include "widgets/panel_view.h"
#include "widgets/pick_list.h"
#include "widgets/text_box.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

namespace lumora {

// Lists the ports on the calling thread, at the moment the start-up reaches them.
Main_Form1::Main_Form1(QWidget* parent)
    : Main_Form1([] { return PortDirectory::fromSystem(); }, parent) {}

Main_Form1::Main_Form1(const std::function<PortDirectory()>& findPorts, QWidget* parent)
    : QMainWindow(parent) {
    // The steps run in this order because each uses what the ones before it made: the editor and
    // composer take the controls and menus buildWindow placed, the link takes MSComm1, wireEvents
    // connects to the editor and the timer, and startUp fills lists and asks the link whether it
    // is busy.
    setObjectName(QStringLiteral("Main_Form1"));
    buildWindow();
    buildEditorAndComposer();
    buildPreview();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each timeout runs Timer1_Timer, which gives the link one tick a second.
    Timer1->setInterval(1000);
    // findPorts is called once, here; with main's future, this waits only for whatever part of the
    // parallel listing is not done yet.
    MSComm1 = new MSComm(findPorts(), this);
    buildDisplayLink();
    commonDialog_ = new CommonDialog1(this);
    wireEvents();
    startUp();
    Timer1->start();
    // The port list is first in the tab order and takes the focus.
    Combo1->setFocus();
}

Main_Form1::~Main_Form1() = default;

qint16 Main_Form1::undo_count() const {
    return editor_->history().undo_count();
}

qint16 Main_Form1::comm_active() const {
    // These three read the link's state on each call; the window keeps no copy of it.
    return link_->state().comm_active;
}

qint16 Main_Form1::Timeout_Count() const {
    return link_->state().Timeout_Count;
}

Outcome Main_Form1::comm_ok() const {
    return link_->state().comm_ok;
}

void Main_Form1::buildEditorAndComposer() {
    // The composer is made before the editor, so that the callback handed to the editor finds
    // composer_ set.
    composer_ = new ComposerPanel({Combo5, Combo3, txt_custom, lbl_custrem, txt_field}, this);
    // The editor gets every action of the menu bar, which buildMenus has already filled by this
    // point.
    editor_ = new MessageEditor(
        {txt_field, lbl_count, txt_custom, undoCommand_, clearAllCommand_, mnuCut, mnuCopy,
         mnuPaste, mnuSelectAll, menuBar()->findChildren<QAction*>()},
        [this] { composer_->UpdateCustomLimit(); }, this);
}

// The picture of the display plays the message field; a click on it, or its shortcut, opens the
// larger preview.
void Main_Form1::buildPreview() {
    preview_ = new FieldPreview(txt_field, Image2, this);
    connect(Image2, &PanelView::clicked, preview_, &FieldPreview::openPreviewWindow);
    auto* shortcut = new QShortcut(kPreviewShortcut, this);
    connect(shortcut, &QShortcut::activated, preview_, &FieldPreview::openPreviewWindow);
}

void Main_Form1::buildDisplayLink() {
    // Gives no port when nothing in the list is selected; otherwise the entry's value, narrowed to
    // qint16.
    const auto selectedPort = [this]() -> std::optional<qint16> {
        if (!Combo1->hasSelection())
            return std::nullopt;
        return qint16(Combo1->itemValue());
    };
    link_ = new DisplayLink(*MSComm1, selectedPort, this);
    // The operations show the connection state through MakeConnect and MakeDisconnect; they are
    // passed in as callbacks.
    operations_ =
        new DisplayOperations(*link_, {this, Combo2, txt_field},
                              {[this] { MakeConnect(); }, [this] { MakeDisconnect(); }}, this);
}

// Each CommandPair joins a button and its menu item (paired in buildMenus), so one handler serves
// both.
void Main_Form1::wireEvents() {
    connect(cmd_test, &QPushButton::clicked, this, &Main_Form1::cmd_test_Click);
    connect(cmd_back2Normal, &QPushButton::clicked, this, &Main_Form1::cmd_back2Normal_Click);
    uploadCommand_.onRun(this, &Main_Form1::cmd_Read_Click);
    downloadCommand_.onRun(this, &Main_Form1::cmd_Write_Click);
    deleteCommand_.onRun(this, &Main_Form1::cmd_Delete_Click);
    connect(Timer1, &QTimer::timeout, this, &Main_Form1::Timer1_Timer);

    undoCommand_.onRun(editor_, &MessageEditor::undo);
    clearAllCommand_.onRun(editor_, &MessageEditor::clearAll);
    connect(mnuCut, &QAction::triggered, editor_, &MessageEditor::cut);
    connect(mnuCopy, &QAction::triggered, editor_, &MessageEditor::copy);
    connect(mnuPaste, &QAction::triggered, editor_, &MessageEditor::paste);
    connect(mnuSelectAll, &QAction::triggered, editor_, &MessageEditor::selectAll);

    connect(cmd_Add, &QPushButton::clicked, this, &Main_Form1::cmd_Add_Click);
    connect(cmd_AddSpace, &QPushButton::clicked, this, &Main_Form1::cmd_AddSpace_Click);
    connect(cmd_Built, &QPushButton::clicked, this, &Main_Form1::cmd_Built_Click);

    openCommand_.onRun(this, &Main_Form1::cmd_Open_Click);
    saveAsCommand_.onRun(this, &Main_Form1::cmd_SaveAs_Click);

    // Exit goes through close, so the exit question in closeEvent is asked for it too.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuAbout, &QAction::triggered, this, &Main_Form1::mnuAbout_Click);
}

// Runs once, before the window is first shown; the order of the steps matters, since picking
// an effect reads the content kind already selected.
void Main_Form1::startUp() {
    // The window starts out showing the disconnected state, with the display commands off.
    MakeDisconnect();
    exiting_ = false;
    undoCommand_.setEnabled(false);
    clearAllCommand_.setEnabled(false);
    txt_field->setMaxLength(kMaxMessageLength);
    showSelectedPortInToolTip(*Combo1);
    // The entries listed here move into the follower, which compares later listings with them; the
    // follower asks the link whether it is busy.
    QList<PortEntry> listed = FillPortList(*MSComm1, *Combo1, this);
    // From here on the list follows the adapters that are plugged in and pulled out.
    if (MSComm1->directory().followsTheMachine())
        new PortListFollower(
            *MSComm1, *Combo1, std::move(listed), [this] { return link_->busy(); }, this);
    fillSlotList();
    fillComposerLists();
    // Replaces the "cnt" placeholder with the room left in the empty field.
    lbl_count->setText(QString::number(txt_field->roomLeft()));
}

void Main_Form1::fillSlotList() {
    // Slots are shown as 1 to kSlotCount, each carrying its slotCode as the value; select(0) picks
    // slot 1.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        Combo2->addEntry(QString::number(slot), slotCode(slot));
    Combo2->select(0);
}

void Main_Form1::fillComposerLists() {
    for (const ContentKind& kind : contentKinds())
        Combo3->addEntry(listEntryText(kind.entryText), kind.value);
    Combo3->select(0);
    for (const EffectEntry& effect : effects())
        Combo5->addEntry(listEntryText(effect.entryText), effect.value);
    Combo5->select(0);
    // kMaxWait + 1 entries, from 0 to kMaxWait inclusive, each carrying its own number as the
    // value.
    for (int wait = 0; wait <= kMaxWait; ++wait)
        Combo4->addEntry(QString::number(wait), wait);
    Combo4->select(0);
}

void Main_Form1::MakeConnect() {
    // Connected: one unbroken green line from the PC to the display; the four pieces of the broken
    // line are hidden.
    Line_conn->show();
    for (LineShape* line : {Line_disc1, Line_disc2, Line_disc3, Line_disc4})
        line->hide();
    cmd_back2Normal->setEnabled(true);
    for (const CommandPair* command : {&uploadCommand_, &downloadCommand_, &deleteCommand_})
        command->setEnabled(true);
    is_connected_ = true;
}

void Main_Form1::MakeDisconnect() {
    // Disconnected: two green pieces with a red cross in the gap between them, and the display
    // commands off.
    Line_conn->hide();
    for (LineShape* line : {Line_disc1, Line_disc2, Line_disc3, Line_disc4})
        line->show();
    cmd_back2Normal->setEnabled(false);
    for (const CommandPair* command : {&uploadCommand_, &downloadCommand_, &deleteCommand_})
        command->setEnabled(false);
    is_connected_ = false;
}

void Main_Form1::closeEvent(QCloseEvent* event) {
    // An exchange waiting for the display ends here, so that the exit's Disconnect finds the
    // port free and nothing reports to a window that is gone.
    link_->abandon();
    // Any answer other than No, including closing the box, disconnects. exiting_ is set first so
    // that the disconnect is told it is part of the exit.
    if (is_connected_) {
        const BoxAnswer answer = showMessageBox(
            this, QString::fromLatin1(kDisplayBoxTitle),
            {tr("The connection is still active!"),
             tr("Do you want to disconnect and return display in Normal mode before exit?")},
            BoxIcon::Warning, BoxButtons::YesNo);
        if (answer != BoxAnswer::No) {
            exiting_ = true;
            cmd_back2Normal_Click();
        }
    }
    // An open preset chooser and the preview go with the main window, so that the program ends.
    if (presetChooser_)
        presetChooser_->close();
    preview_->closePreviewWindow();
    // The close always goes ahead; the question decides only whether to disconnect first.
    event->accept();
}

void Main_Form1::changeEvent(QEvent* event) {
    // preview_ is null until buildPreview has run, so the check keeps an early event from using
    // it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && preview_)
        preview_->showField();
    QMainWindow::changeEvent(event);
}

void Main_Form1::cmd_test_Click() {
    operations_->connectTest();
}

void Main_Form1::cmd_back2Normal_Click() {
    // exiting_ is true only on the way out through closeEvent.
    operations_->disconnect(exiting_);
}

void Main_Form1::cmd_Read_Click() {
    operations_->upload();
}

void Main_Form1::cmd_Write_Click() {
    operations_->download();
}

void Main_Form1::cmd_Delete_Click() {
    operations_->deleteMessage();
}

void Main_Form1::Timer1_Timer() {
    link_->tick();
}

void Main_Form1::cmd_Add_Click() {
    // The fragment built from the effect, content kind, wait and custom text goes at the end of
    // the field, not at the cursor, and the whole text is set anew.
    const QString fragment = MakeFragment(Combo5->itemValue(), Combo3->itemValue(),
                                          Combo4->itemValue(), txt_custom->text());
    txt_field->setText(txt_field->text() + fragment);
}

void Main_Form1::cmd_AddSpace_Click() {
    txt_field->setText(txt_field->text() + QLatin1Char(' '));
}

void Main_Form1::cmd_Built_Click() {
    // The chooser is made once and reused; if it is destroyed, the QPointer goes null and the next
    // click makes a new one. A chosen preset replaces the field's text, and a highlighted one
    // plays in the preview until the highlight ends.
    if (!presetChooser_) {
        presetChooser_ = new frm_BuiltNum(this);
        connect(presetChooser_, &frm_BuiltNum::presetChosen, txt_field, &QLineEdit::setText);
        connect(presetChooser_, &frm_BuiltNum::presetHighlighted, preview_,
                &FieldPreview::showPreset);
        connect(presetChooser_, &frm_BuiltNum::highlightEnded, preview_, &FieldPreview::showField);
    }
    presetChooser_->openChooser();
}

void Main_Form1::mnuAbout_Click() {
    // Modal and on the stack: exec returns when the box closes, and the box goes with the
    // function.
    frmAbout about(this);
    about.exec();
}

} // namespace lumora
