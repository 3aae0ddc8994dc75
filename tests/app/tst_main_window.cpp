// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/box_watcher.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "widgets/line_shape.h"
#include "widgets/pick_list.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lumora;

namespace {

// Returns the visible text of the three widget kinds that show one. Any other widget, such as a
// list, a text box or an image, gives an empty string, which is why their rows expect "".
QString caption(QWidget* widget) {
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    return {};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlsStandWhereTheWindowWasDrawn_data();
    void controlsStandWhereTheWindowWasDrawn();
    void slotCaptionIsNeverCut();
    void tabOrderFollowsTheLayout();
    void menusCarryTheirCaptionsAndShortcuts_data();
    void menusCarryTheirCaptionsAndShortcuts();
    void startsDisconnectedWithEmptyField();
    void listsAreFilledWithTheirItemValues();
    void connectionStateSetsEveryElement();
    void addAppendsTheFragmentOfTheSelections();
    void addOnANearlyFullFieldKeepsTheFirst250();
    void closingWhileDisconnectedAsksNothing();
    void closingWhileConnectedAsks_data();
    void closingWhileConnectedAsks();
    void exitBehavesLikeTheCloseBox();
    void windowHasAFixedSize();

private:
    // QtTest calls init before each test function, and before each data row, and cleanup after it.
    // Every test therefore gets a freshly opened main window in its startup state.
    MainWindowFixture window_;
};

void MainWindowTest::init() {
    window_.open();
}

void MainWindowTest::cleanup() {
    window_.close();
}

void MainWindowTest::controlsStandWhereTheWindowWasDrawn_data() {
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<QString>("tooltip");

    // The object name doubles as the row's tag. Controls with no tooltip leave it empty.
    const auto row = [](const char* name, const char* caption, QRect geometry,
                        const char* tooltip = "") {
        QTest::newRow(name) << name << caption << geometry << tooltip;
    };
    // Geometry is given in twips, as the layout was drawn, and is turned into pixels by the test.
    row("Frame1", "Connection", {120, 0, 7335, 2655});
    row("Frame2", "Message", {120, 2760, 7335, 3135});
    row("cmd_Open", "Open File...", {240, 5040, 1455, 375}, "Load Message field from file");
    row("cmd_SaveAs", "Save As...", {240, 5400, 1455, 375}, "Save Message field to file");
    row("Image1", "", {240, 240, 885, 885});
    row("Combo1", "", {240, 1320, 1095, 315}, "Select COM port");
    row("cmd_test", "Connect/Test", {120, 1800, 1335, 375},
        "Connect to Display or Test the connection");
    row("cmd_back2Normal", "Disconnect", {120, 2160, 1335, 375},
        "Disconnect from Display and return it in Normal mode");
    row("Image2", "", {4680, 600, 2415, 375},
        "The message as the display will play it. Click, or press Ctrl+P, to see it larger.");
    row("Combo2", "", {6360, 1080, 630, 315}, "Select number of message");
    row("cmd_Read", "Upload", {5880, 1440, 1335, 375}, "Read Message from EEPROM");
    row("cmd_Write", "Download", {5880, 1800, 1335, 375}, "Write the message into EEPROM");
    row("cmd_Delete", "Delete", {5880, 2160, 1335, 375}, "Mark selected message in EEPROM as Inactive");
    row("txt_field", "", {120, 360, 6615, 315}, "Message field contains text and commands");
    row("lbl_count", "250", {6760, 400, 375, 255});
    row("Label1", "Effect:", {120, 840, 1935, 255});
    row("Combo5", "", {120, 1080, 1935, 315}, "Choose the effect");
    row("Label5", "Contain:", {2280, 840, 2055, 255});
    row("Combo3", "", {2280, 1080, 2055, 315}, "Choose the type of data");
    row("txt_custom", "", {2280, 1560, 2055, 285}, "Type the custom text");
    row("lbl_custrem", "cnt", {4360, 1580, 375, 255});
    row("Label6", "Wait:", {4680, 840, 615, 255});
    row("Combo4", "", {4680, 1080, 615, 315}, "Choose how long the message will be holded");
    row("cmd_Add", "Add", {5760, 960, 1335, 375}, "Add a command to the message field");
    row("cmd_AddSpace", "Add Space", {5760, 1320, 1335, 375}, "Add one space to the message field");
    row("cmd_Clear", "Clear All", {5760, 1680, 1335, 375}, "Clear all message field");
    row("cmd_Undo", "Undo", {5760, 2520, 1335, 375});
    row("cmd_Built", "Preset Messages", {120, 1680, 1455, 375}, "Load 1 of 10 predefined messages");
    // clang-format on
}

void MainWindowTest::controlsStandWhereTheWindowWasDrawn() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, tooltip);
    QWidget* widget = child(window_.get(), qPrintable(name));
    // Uses the same integer division by 15 as twips(); for example, Frame1's 7335 by 2655 twips
    // become 489 by 177 pixels.
    const QRect expected(twipsGeometry.x() / 15, twipsGeometry.y() / 15, twipsGeometry.width() / 15,
                         twipsGeometry.height() / 15);
    QCOMPARE(widget->geometry(), expected);
    // The :: selects the free function, because the QString named caption shadows it here.
    QCOMPARE(::caption(widget), caption);
    // The port list's tooltip goes on with its entry and device on the next line.
    QCOMPARE(widget->toolTip().section(QLatin1Char('\n'), 0, 0), tooltip);
}

void MainWindowTest::slotCaptionIsNeverCut() {
    // The slot caption has no exact-rectangle row: only its right edge, top and height must match
    // the drawing, and its width may grow leftwards to fit the text.
    auto* label = qobject_cast<QLabel*>(child(window_.get(), "Label7"));
    QCOMPARE(label->text(), QStringLiteral("Message:"));
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // For example, left 5520/15 = 368 and width 735/15 = 49, so right() is 368 + 49 - 1 = 416.
    const QRect drawn(5520 / 15, 1140 / 15, 735 / 15, 195 / 15);
    QCOMPARE(label->geometry().right(), drawn.right());
    QCOMPARE(label->geometry().top(), drawn.top());
    QCOMPARE(label->height(), drawn.height());
    QVERIFY(label->width() >= drawn.width());
    // Requiring the full text advance keeps "Message:" uncut whatever font the platform supplies.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void MainWindowTest::tabOrderFollowsTheLayout() {
    const QStringList expected{"Combo1",    "cmd_test",     "cmd_back2Normal", "Combo2",
                               "cmd_Read",  "cmd_Write",    "cmd_Delete",      "txt_field",
                               "Combo5",    "Combo3",       "txt_custom",      "Combo4",
                               "cmd_Add",   "cmd_AddSpace", "cmd_Clear",       "cmd_Undo",
                               "cmd_Built", "cmd_Open",     "cmd_SaveAs"};
    QStringList order;
    QWidget* widget = child(window_.get(), "Combo1");
    // Follows the focus chain from Combo1 until it comes back round. Widgets not in the list, such
    // as labels and frames, are skipped, and repeats are ignored, so only the relative order of
    // the listed controls is compared.
    do {
        if (expected.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != QLatin1String("Combo1"));
    QCOMPARE(order, expected);
    // Combo1 also holds the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), child(window_.get(), "Combo1"));
}

void MainWindowTest::menusCarryTheirCaptionsAndShortcuts_data() {
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    // Items with no shortcut default to an empty key sequence, and the test requires exactly that.
    const auto row = [](const char* name, const char* caption,
                          const QKeySequence& shortcut = {}) {
        QTest::newRow(name) << name << caption << shortcut;
    };
    // The & in a caption marks the letter that acts as the item's mnemonic.
    row("mnuOpen", "&Open Message...", QKeySequence(Qt::CTRL | Qt::Key_O));
    row("mnuSaveAs", "Save Message &As...", QKeySequence(Qt::CTRL | Qt::Key_S));
    row("mnuExit", "E&xit");
    row("mnuUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    row("mnuCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
    row("mnuCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    row("mnuPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    row("mnuClearAll", "&Clear All");
    row("mnuSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A));
    row("mnuUpload", "&Upload from Display", QKeySequence(Qt::CTRL | Qt::Key_U));
    row("mnuDownload", "Down&load to Display", QKeySequence(Qt::CTRL | Qt::Key_L));
    row("mnuDelete", "&Delete");
    row("mnuAbout", "&About Lumora");
    // clang-format on
}

void MainWindowTest::menusCarryTheirCaptionsAndShortcuts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    auto* item = child<QAction>(window_.get(), qPrintable(name));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
}

void MainWindowTest::startsDisconnectedWithEmptyField() {
    Main_Form1* w = window_.get();
    QVERIFY(!w->is_connected());
    QVERIFY(!w->exiting());
    QCOMPARE(w->comm_active(), 0);
    QCOMPARE(w->windowTitle(), QStringLiteral("Lumora"));
    // The central area's pixel size is checked exactly, apart from any menu bar around it.
    QCOMPARE(w->centralWidget()->size(), QSize(504, 401));
    QVERIFY(child(w, "Line_conn")->isHidden());
    for (const char* name : {"Line_disc1", "Line_disc2", "Line_disc3", "Line_disc4"})
        QVERIFY2(child(w, name)->isVisible(), name);
    // At startup, every control that needs a connection or a non-empty field is disabled, and so
    // are the menu items that match them.
    for (const char* name :
         {"cmd_back2Normal", "cmd_Read", "cmd_Write", "cmd_Delete", "cmd_Undo", "cmd_Clear"})
        QVERIFY2(!child(w, name)->isEnabled(), name);
    for (const char* name : {"mnuUpload", "mnuDownload", "mnuDelete", "mnuUndo", "mnuClearAll"})
        QVERIFY2(!child<QAction>(w, name)->isEnabled(), name);
    QVERIFY(child(w, "cmd_test")->isEnabled());
    QVERIFY(child<QLineEdit>(w, "txt_field")->text().isEmpty());
    QCOMPARE(child<QLineEdit>(w, "txt_field")->maxLength(), 250);
    QCOMPARE(child<QLabel>(w, "lbl_count")->text(), QStringLiteral("250"));
    QVERIFY(child(w, "txt_custom")->isHidden());
    QVERIFY(child(w, "lbl_custrem")->isHidden());
    QCOMPARE(child<PickList>(w, "Combo2")->currentText(), QStringLiteral("1"));
    QCOMPARE(child<PickList>(w, "Combo3")->currentText(), QStringLiteral("Clock (hh:mm)"));
    QCOMPARE(child<PickList>(w, "Combo5")->currentText(), QStringLiteral("Running"));
    QCOMPARE(child<PickList>(w, "Combo4")->currentText(), QStringLiteral("0"));
    QVERIFY(child<QLineEdit>(w, "txt_field")->font().bold());
}

void MainWindowTest::listsAreFilledWithTheirItemValues() {
    auto* slotList = child<PickList>(window_.get(), "Combo2");
    QCOMPARE(slotList->count(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(slotList->itemText(i), QString::number(i + 1));
        // The slot list shows 1 to 10, but its last item carries 0: at i = 9 the text is "10" and
        // the data is 0. Every other item's data equals its text.
        QCOMPARE(slotList->itemData(i).toInt(), i == 9 ? 0 : i + 1);
    }
    auto* waits = child<PickList>(window_.get(), "Combo4");
    // The wait list holds 0 to 99 as 100 items, with each item's data equal to its text.
    QCOMPARE(waits->count(), 100);
    QCOMPARE(waits->itemText(99), QStringLiteral("99"));
    QCOMPARE(waits->itemData(99).toInt(), 99);
    auto* kinds = child<PickList>(window_.get(), "Combo3");
    // The content list's data is one-based: index 14 carries 15. The effect list does the same,
    // with index 5 carrying 6.
    QCOMPARE(kinds->count(), 15);
    QCOMPARE(kinds->itemText(14), QStringLiteral("Custom text:"));
    QCOMPARE(kinds->itemData(14).toInt(), 15);
    auto* effectList = child<PickList>(window_.get(), "Combo5");
    QCOMPARE(effectList->count(), 6);
    QCOMPARE(effectList->itemText(5), QStringLiteral("Clear all"));
    QCOMPARE(effectList->itemData(5).toInt(), 6);
}

void MainWindowTest::connectionStateSetsEveryElement() {
    Main_Form1* w = window_.get();
    // The connection state drives the status lines, the connection-only buttons and the menu
    // items. Test, the port list and the slot list stay enabled in both states.
    const auto checkState = [w](bool connected) {
        QCOMPARE(w->is_connected(), connected);
        QCOMPARE(child(w, "Line_conn")->isVisible(), connected);
        for (const char* name : {"Line_disc1", "Line_disc2", "Line_disc3", "Line_disc4"})
            QCOMPARE(child(w, name)->isVisible(), !connected);
        for (const char* name : {"cmd_back2Normal", "cmd_Read", "cmd_Write", "cmd_Delete"})
            QCOMPARE(child(w, name)->isEnabled(), connected);
        for (const char* name : {"mnuUpload", "mnuDownload", "mnuDelete"})
            QCOMPARE(child<QAction>(w, name)->isEnabled(), connected);
        QVERIFY(child(w, "cmd_test")->isEnabled());
        QVERIFY(child(w, "Combo1")->isEnabled());
        QVERIFY(child(w, "Combo2")->isEnabled());
    };
    // Each call is made twice to show that repeating a state change leaves everything as it was.
    w->MakeConnect();
    checkState(true);
    w->MakeConnect();
    checkState(true);
    w->MakeDisconnect();
    checkState(false);
    w->MakeDisconnect();
    checkState(false);
}

void MainWindowTest::addAppendsTheFragmentOfTheSelections() {
    auto* field = child<QLineEdit>(window_.get(), "txt_field");
    auto* add = child<QPushButton>(window_.get(), "cmd_Add");
    QTest::mouseClick(add, Qt::LeftButton);
    // With the startup choices (Running, Clock, wait 0), Add appends "^A `Ahh:mm". The second
    // click appends again instead of replacing.
    QCOMPARE(field->text(), QStringLiteral("^A `Ahh:mm"));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("^A `Ahh:mm^A `Ahh:mm"));
    QTest::mouseClick(child<QPushButton>(window_.get(), "cmd_AddSpace"), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("^A `Ahh:mm^A `Ahh:mm "));

    // Choices made by the user are read when Add runs.
    auto* waits = child<PickList>(window_.get(), "Combo4");
    waits->setFocus();
    // A Down key moves the wait list from 0 to 1, and the fragment then changes.
    QTest::keyClick(waits, Qt::Key_Down);
    QCOMPARE(waits->currentText(), QStringLiteral("1"));
    // The field is cleared so that only the fragment for the new choice is compared.
    field->clear();
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("^A   `Ahh:mm ^D  `Ahh:mm ^01"));
}

void MainWindowTest::addOnANearlyFullFieldKeepsTheFirst250() {
    auto* field = child<QLineEdit>(window_.get(), "txt_field");
    // 245 characters leave room for 5 of the 10-character fragment, so "^A `A" is kept and the
    // field stops at its 250-character limit.
    const QString nearlyFull(245, QLatin1Char('x'));
    field->setText(nearlyFull);
    QTest::mouseClick(child<QPushButton>(window_.get(), "cmd_Add"), Qt::LeftButton);
    QCOMPARE(field->text(), nearlyFull + QStringLiteral("^A `A"));
}

void MainWindowTest::closingWhileDisconnectedAsksNothing() {
    BoxWatcher boxes;
    // While disconnected, closing must show no box at all and must leave exiting() false.
    QVERIFY(window_->close());
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(!window_->exiting());
}

void MainWindowTest::closingWhileConnectedAsks_data() {
    // clang-format off
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("exiting");
    QTest::newRow("no leaves the display alone") << QMessageBox::No << false;
    QTest::newRow("yes disconnects first") << QMessageBox::Yes << true;
    // clang-format on
}

void MainWindowTest::closingWhileConnectedAsks() {
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, exiting);
    window_->MakeConnect();
    // The box watcher is given this row's answer, and it records every box shown while it lives.
    BoxWatcher boxes({answer});
    QVERIFY(window_->close());
    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox& box = boxes.seen().first();
    QCOMPARE(box.title, QStringLiteral("Torvane"));
    QCOMPARE(box.text, QStringLiteral("The connection is still active!\nDo you want to disconnect "
                                      "and return display in Normal mode before exit?"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Yes);
    // Only Yes sets exiting(). With either answer the window still closes.
    QCOMPARE(window_->exiting(), exiting);
    QVERIFY(!window_->isVisible());
}

void MainWindowTest::exitBehavesLikeTheCloseBox() {
    window_->MakeConnect();
    // The Exit menu item goes through the same close path: one question box, and after No the
    // window is hidden.
    BoxWatcher boxes({QMessageBox::No});
    child<QAction>(window_.get(), "mnuExit")->trigger();
    QCOMPARE(boxes.seen().size(), 1);
    QVERIFY(!window_->isVisible());
}

void MainWindowTest::windowHasAFixedSize() {
    Main_Form1* w = window_.get();
    const QSize before = w->size();
    // Equal minimum and maximum sizes fix the window's size, and the flags drop the maximize
    // button but keep minimize.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Neither resize() nor showMaximized() can change the fixed size.
    w->resize(before + QSize(100, 100));
    QCOMPARE(w->size(), before);
    w->showMaximized();
    QCOMPARE(w->size(), before);
}

LUMORA_TEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
