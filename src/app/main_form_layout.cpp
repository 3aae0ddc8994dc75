// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, placed where the window was drawn up (in twips).
#include "app/main_form.h"
#include "led/panel_settings.h"
#include "widgets/design_font.h"
#include "widgets/display_pictures.h"
#include "widgets/line_shape.h"
#include "widgets/panel_view.h"
#include "widgets/pc_picture.h"
#include "widgets/pick_list.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

namespace lumora {
namespace {

// An empty tooltip, the default, leaves the button without one.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        const QString& tooltip = {}) {
    auto* button = nameAndPlace(new QPushButton(caption, parent), name, geometry);
    button->setToolTip(tooltip);
    return button;
}

// A list's accessible name is what a screen reader says for it: the label beside it, or what
// it holds where it has no label.
PickList* makeList(QWidget* parent, const char* name, QRect geometry, const QString& tooltip,
                   const QString& accessibleName) {
    auto* list = nameAndPlace(new PickList(parent), name, geometry);
    list->setToolTip(tooltip);
    list->setAccessibleName(accessibleName);
    return list;
}

// Every label is aligned to the top, with the horizontal alignment given.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                  Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = nameAndPlace(new QLabel(caption, parent), name, geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

LineShape* makeLine(QWidget* parent, const char* name, QPoint from, QPoint to, QColor colour) {
    // Every link line is drawn 4 pixels wide.
    auto* line = new LineShape(parent, from, to, colour, 4);
    line->setObjectName(QLatin1String(name));
    return line;
}

// "MS Sans Serif" where the system has it; otherwise a sans-serif that covers Cyrillic,
// since messages for the display may hold Cyrillic letters.
QFont messageFieldFont() {
    // Only families that can write Cyrillic are considered. The first name in the list that is
    // present wins; when none is, the system's general font is used. Either way the font is 8.25
    // pt bold.
    const QStringList families = QFontDatabase::families(QFontDatabase::Cyrillic);
    QString family;
    for (const char* wanted : {"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans",
                               "Liberation Sans", "Noto Sans", "FreeSans"}) {
        if (families.contains(QLatin1String(wanted))) {
            family = QLatin1String(wanted);
            break;
        }
    }
    QFont font =
        family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// Dark green for the link lines, red for the cross that marks a broken link.
const QColor kDarkGreen(0, 64, 0);
const QColor kRed(255, 0, 0);

} // namespace

// The frames are built before the file buttons so that raise can put the buttons over the message
// frame. The menus are built last, since they pair the file buttons with their menu items.
void Main_Form1::buildWindow() {
    setWindowTitle(QStringLiteral("Lumora"));
    setWindowIcon(programIcon());
    // A fixed window: minimize and close, no maximize box and no sizing border.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    central_ = new QWidget(this);
    central_->setFont(designFont());
    // The whole window is laid out on this fixed 7560 by 6015 twip area.
    central_->setFixedSize(twips(7560), twips(6015));
    setCentralWidget(central_);

    buildConnectionFrame();
    buildMessageFrame();
    cmd_Open = makeButton(central_, "cmd_Open", tr("Open File..."), twipsRect(240, 5040, 1455, 375),
                          tr("Load Message field from file"));
    cmd_SaveAs = makeButton(central_, "cmd_SaveAs", tr("Save As..."),
                            twipsRect(240, 5400, 1455, 375), tr("Save Message field to file"));
    // The file buttons lie over the lower-left corner of the "Message" frame.
    cmd_Open->raise();
    cmd_SaveAs->raise();
    buildMenus();
    setTabOrder();

    // The window's size follows the central widget and the menu bar, and the user cannot change
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Main_Form1::buildConnectionFrame() {
    Frame1 = nameAndPlace(new QGroupBox(tr("Connection"), central_), "Frame1",
                          twipsRect(120, 0, 7335, 2655));

    Image1 = nameAndPlace(new QLabel(Frame1), "Image1", twipsRect(240, 240, 885, 885));
    Image1->setPixmap(pcPicture(59));
    Image1->setAccessibleName(tr("PC"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Combo1 = makeList(Frame1, "Combo1", twipsRect(240, 1320, 1095, 315), tr("Select COM port"),
                      tr("COM port"));
    cmd_test = makeButton(Frame1, "cmd_test", tr("Connect/Test"), twipsRect(120, 1800, 1335, 375),
                          tr("Connect to Display or Test the connection"));
    cmd_back2Normal =
        makeButton(Frame1, "cmd_back2Normal", tr("Disconnect"), twipsRect(120, 2160, 1335, 375),
                   tr("Disconnect from Display and return it in Normal mode"));
    Image2 = nameAndPlace(new PanelView(led::kDefaultCharacters, Frame1), "Image2",
                          twipsRect(4680, 600, 2415, 375));
    Image2->setMargin(2);
    Image2->setCursor(Qt::PointingHandCursor);
    // The tooltip names the shortcut in the platform's own notation, taken from kPreviewShortcut,
    // so it always matches the key that works.
    Image2->setToolTip(tr("The message as the display will play it. Click, or press %1, to see it "
                          "larger.")
                           .arg(kPreviewShortcut.toString(QKeySequence::NativeText)));
    Image2->setAccessibleName(tr("LED display"));
    Label7 = makeLabel(Frame1, "Label7", tr("Message:"), twipsRect(5520, 1140, 735, 195),
                       Qt::AlignRight);
    // Its caption stands right against the slot list and was drawn up for a narrower font:
    // where the caption is wider than the label, the label grows to the left, never cut.
    const int captionWidth = Label7->fontMetrics().horizontalAdvance(Label7->text());
    // Example: a label 49 px wide with a 60 px caption gets adjusted(-11, 0, 0, 0), so the left
    // edge moves 11 px left while the right edge stays against the slot list.
    if (captionWidth > Label7->width())
        Label7->setGeometry(Label7->geometry().adjusted(Label7->width() - captionWidth, 0, 0, 0));
    Combo2 = makeList(Frame1, "Combo2", twipsRect(6360, 1080, 630, 315),
                      tr("Select number of message"), tr("Message slot"));
    cmd_Read = makeButton(Frame1, "cmd_Read", tr("Upload"), twipsRect(5880, 1440, 1335, 375),
                          tr("Read Message from EEPROM"));
    cmd_Write = makeButton(Frame1, "cmd_Write", tr("Download"), twipsRect(5880, 1800, 1335, 375),
                           tr("Write the message into EEPROM"));
    cmd_Delete = makeButton(Frame1, "cmd_Delete", tr("Delete"), twipsRect(5880, 2160, 1335, 375),
                            tr("Mark selected message in EEPROM as Inactive"));

    // The connected line runs the whole way from the PC, at 1080 twips, to the display, at 4680.
    Line_conn =
        makeLine(Frame1, "Line_conn", twipsPoint(1080, 795), twipsPoint(4680, 795), kDarkGreen);
    // The disconnected line is two green pieces, 1080 to 2640 and 3000 to 4680. The two red
    // diagonals below cross in the 360-twip gap, meeting at the line's height of 795.
    Line_disc1 =
        makeLine(Frame1, "Line_disc1", twipsPoint(1080, 795), twipsPoint(2640, 795), kDarkGreen);
    Line_disc2 =
        makeLine(Frame1, "Line_disc2", twipsPoint(3000, 795), twipsPoint(4680, 795), kDarkGreen);
    Line_disc3 = makeLine(Frame1, "Line_disc3", twipsPoint(3000, 615), twipsPoint(2640, 975), kRed);
    Line_disc4 = makeLine(Frame1, "Line_disc4", twipsPoint(2640, 615), twipsPoint(3000, 975), kRed);
    // The link's lines end at the picture of the display, their margins under its edge: the
    // picture stands in front, so that its frames of running text repaint only itself.
    Image2->raise();
}

void Main_Form1::buildMessageFrame() {
    Frame2 = nameAndPlace(new QGroupBox(tr("Message"), central_), "Frame2",
                          twipsRect(120, 2760, 7335, 3135));

    txt_field = nameAndPlace(new TextBox(Frame2), "txt_field", twipsRect(120, 360, 6615, 315));
    txt_field->setToolTip(tr("Message field contains text and commands"));
    txt_field->setAccessibleName(tr("Message field"));
    txt_field->setFont(messageFieldFont());
    // "cnt" is a placeholder; startUp puts the room left here.
    lbl_count =
        makeLabel(Frame2, "lbl_count", QStringLiteral("cnt"), twipsRect(6760, 400, 375, 255));

    Label1 = makeLabel(Frame2, "Label1", tr("Effect:"), twipsRect(120, 840, 1935, 255),
                       Qt::AlignHCenter);
    Combo5 = makeList(Frame2, "Combo5", twipsRect(120, 1080, 1935, 315), tr("Choose the effect"),
                      tr("Effect"));
    Label5 = makeLabel(Frame2, "Label5", tr("Contain:"), twipsRect(2280, 840, 2055, 255),
                       Qt::AlignHCenter);
    Combo3 = makeList(Frame2, "Combo3", twipsRect(2280, 1080, 2055, 315),
                      tr("Choose the type of data"), tr("Contain"));
    txt_custom = nameAndPlace(new TextBox(Frame2), "txt_custom", twipsRect(2280, 1560, 2055, 285));
    txt_custom->setToolTip(tr("Type the custom text"));
    txt_custom->setAccessibleName(tr("Custom text"));
    // Starts hidden. It and lbl_custrem are among the controls handed to the composer.
    txt_custom->hide();
    lbl_custrem =
        makeLabel(Frame2, "lbl_custrem", QStringLiteral("cnt"), twipsRect(4360, 1580, 375, 255));
    Label6 =
        makeLabel(Frame2, "Label6", tr("Wait:"), twipsRect(4680, 840, 615, 255), Qt::AlignHCenter);
    Combo4 = makeList(Frame2, "Combo4", twipsRect(4680, 1080, 615, 315),
                      tr("Choose how long the message will be holded"), tr("Wait"));

    // Screen readers on Linux name a list by the label that points to it.
    Label7->setBuddy(Combo2);
    // Each label points to the list under it, so activating the label focuses that list.
    Label1->setBuddy(Combo5);
    Label5->setBuddy(Combo3);
    Label6->setBuddy(Combo4);

    cmd_Add = makeButton(Frame2, "cmd_Add", tr("Add"), twipsRect(5760, 960, 1335, 375),
                         tr("Add a command to the message field"));
    cmd_AddSpace =
        makeButton(Frame2, "cmd_AddSpace", tr("Add Space"), twipsRect(5760, 1320, 1335, 375),
                   tr("Add one space to the message field"));
    cmd_Clear = makeButton(Frame2, "cmd_Clear", tr("Clear All"), twipsRect(5760, 1680, 1335, 375),
                           tr("Clear all message field"));
    // Undo is the one composer button with no tooltip.
    cmd_Undo = makeButton(Frame2, "cmd_Undo", tr("Undo"), twipsRect(5760, 2520, 1335, 375));
    cmd_Built = makeButton(Frame2, "cmd_Built", tr("Preset Messages"),
                           twipsRect(120, 1680, 1455, 375), tr("Load 1 of 10 predefined messages"));
}

void Main_Form1::buildMenus() {
    // An empty key sequence, the default, leaves the item without a shortcut.
    const auto addItem = [](QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut = {}) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setShortcut(shortcut);
        return item;
    };
    const auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    const auto addSeparator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };

    mnuFile = addMenu("mnuFile", tr("&File"));
    mnuOpen =
        addItem(mnuFile, "mnuOpen", tr("&Open Message..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSaveAs = addItem(mnuFile, "mnuSaveAs", tr("Save Message &As..."),
                        QKeySequence(Qt::CTRL | Qt::Key_S));
    addSeparator(mnuFile, "mnuSep1");
    mnuExit = addItem(mnuFile, "mnuExit", tr("E&xit"));

    mnuEdit = addMenu("mnuEdit", tr("&Edit"));
    mnuUndo = addItem(mnuEdit, "mnuUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    addSeparator(mnuEdit, "mnuSep2");
    mnuCut = addItem(mnuEdit, "mnuCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy = addItem(mnuEdit, "mnuCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste = addItem(mnuEdit, "mnuPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    addSeparator(mnuEdit, "mnuSep3");
    mnuClearAll = addItem(mnuEdit, "mnuClearAll", tr("&Clear All"));
    mnuSelectAll =
        addItem(mnuEdit, "mnuSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));

    mnuTools = addMenu("mnuTools", tr("&Tools"));
    mnuUpload = addItem(mnuTools, "mnuUpload", tr("&Upload from Display"),
                        QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuDownload = addItem(mnuTools, "mnuDownload", tr("Down&load to Display"),
                          QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuDelete = addItem(mnuTools, "mnuDelete", tr("&Delete"));

    mnuHelp = addMenu("mnuHelp", tr("&Help"));
    mnuAbout = addItem(mnuHelp, "mnuAbout", tr("&About Lumora"));

    // Each pair joins a button with its menu item so that enabling and running treat both alike.
    // They are assigned here, once both halves exist, and are used later by wireEvents and
    // startUp.
    undoCommand_ = {cmd_Undo, mnuUndo};
    clearAllCommand_ = {cmd_Clear, mnuClearAll};
    uploadCommand_ = {cmd_Read, mnuUpload};
    downloadCommand_ = {cmd_Write, mnuDownload};
    deleteCommand_ = {cmd_Delete, mnuDelete};
    openCommand_ = {cmd_Open, mnuOpen};
    saveAsCommand_ = {cmd_SaveAs, mnuSaveAs};
}

void Main_Form1::setTabOrder() {
    // The order runs down the window: the connection controls, the message field, the composer,
    // then the file buttons. It starts at Combo1, the control that gets the focus in the
    // constructor.
    QWidget* const order[] = {Combo1,     cmd_test,   cmd_back2Normal, Combo2,       cmd_Read,
                              cmd_Write,  cmd_Delete, txt_field,       Combo5,       Combo3,
                              txt_custom, Combo4,     cmd_Add,         cmd_AddSpace, cmd_Clear,
                              cmd_Undo,   cmd_Built,  cmd_Open,        cmd_SaveAs};
    // Links each control to the next: 19 controls make 18 calls.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace lumora
