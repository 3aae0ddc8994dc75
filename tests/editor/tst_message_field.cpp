// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/box_watcher.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/pick_list.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lumora;

namespace {

// The ways of changing the field that each make one undo step.
enum class Change { Keystroke, Add, AddSpace, ClearAll, Preset };

} // namespace

class MessageFieldTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachCommandIsOneUndoStep_data();
    void eachCommandIsOneUndoStep();
    void undoOfTheRestoreIsNotRecorded();
    void thirtyUndosAfterThirtyOneKeystrokes();
    void ctrlZDoesNothingWhileUndoIsDisabled();
    void clearAllCanBeUndone();
    void countWarnsWhenNearlyFull_data();
    void countWarnsWhenNearlyFull();
    void typingInTheMiddleMovesTheCaretToTheEnd();
    void ctrlVInTheCustomBoxPastesIntoTheField();
    void pasteInsertsOnlyWhatFits();
    void pasteWithNoTextDeletesTheSelection();
    void pasteKeepsTheFirstLineOnly();
    void copyOrCutWithNothingSelectedEmptiesTheClipboard_data();
    void copyOrCutWithNothingSelectedEmptiesTheClipboard();
    void cutTakesTheSelectionAsOneStep();
    void selectAllKeepsTheFocusWhereItWas();
    void selectionStaysWhenTheFocusLeaves_data();
    void selectionStaysWhenTheFocusLeaves();

private:
    QLineEdit* field() const { return window_.field(); }
    QLineEdit* custom() const { return window_.custom(); }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(name); }
    QAction* item(const char* name) const { return window_->findChild<QAction*>(name); }
    void typeIntoField(const QString& text) const { window_.typeIntoField(text); }

    MainWindowFixture window_;
};

// Opens a fresh window and empties the clipboard, so that no text left by an earlier test can be
// pasted or compared in the next one.
void MessageFieldTest::init() {
    window_.open();
    QApplication::clipboard()->clear();
}

void MessageFieldTest::cleanup() {
    window_.close();
}

// Each row's "after" is the field text expected once the change is applied to "xy": a keystroke
// appends "z", while the preset replaces the whole text, so its row holds no "xy".
void MessageFieldTest::eachCommandIsOneUndoStep_data() {
    // clang-format off
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("after");
    QTest::newRow("keystroke") << Change::Keystroke << "xyz";
    QTest::newRow("add") << Change::Add << "xy^A `Ahh:mm";
    QTest::newRow("add space") << Change::AddSpace << "xy ";
    QTest::newRow("clear all") << Change::ClearAll << "";
    QTest::newRow("preset") << Change::Preset << "^D`Ahh:mm:ss^01";
    // clang-format on
}

void MessageFieldTest::eachCommandIsOneUndoStep() {
    QFETCH(Change, change);
    QFETCH(QString, after);
    // Typing two characters records two undo steps, one per keystroke, which is the baseline that
    // each change below must raise by exactly one.
    typeIntoField("xy");
    QCOMPARE(window_->undo_count(), 2);

    switch (change) {
    case Change::Keystroke:
        QTest::keyClick(field(), Qt::Key_Z);
        break;
    case Change::Add:
        QTest::mouseClick(button("cmd_Add"), Qt::LeftButton);
        break;
    case Change::AddSpace:
        QTest::mouseClick(button("cmd_AddSpace"), Qt::LeftButton);
        break;
    case Change::ClearAll:
        QTest::mouseClick(button("cmd_Clear"), Qt::LeftButton);
        break;
    case Change::Preset: {
        // The preset command opens a chooser dialog, found by its object name, and it is confirmed
        // with OK without choosing, so the row's text is what that dialog gives by default.
        QTest::mouseClick(button("cmd_Built"), Qt::LeftButton);
        auto* chooser = window_->findChild<QDialog*>("frm_BuiltNum");
        QTest::mouseClick(chooser->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        break;
    }
    }
    QCOMPARE(field()->text(), after);
    // Every kind of change, including clear all and the preset that replace the text, counts as
    // one step, so one Undo must bring back "xy" and the count of 2.
    QCOMPARE(window_->undo_count(), 3);
    QTest::mouseClick(button("cmd_Undo"), Qt::LeftButton);
    QCOMPARE(field()->text(), QStringLiteral("xy"));
    QCOMPARE(window_->undo_count(), 2);
}

void MessageFieldTest::undoOfTheRestoreIsNotRecorded() {
    typeIntoField("ab");
    // Ctrl+Z in the field takes back one keystroke: "ab" becomes "a" and the count goes from 2 to
    // 1.
    QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), QStringLiteral("a"));
    QCOMPARE(window_->undo_count(), 1);
    QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), QString());
    QCOMPARE(window_->undo_count(), 0);
    // With no steps left the Undo button and menu item are disabled, and Clear is disabled because
    // the field is empty.
    QVERIFY(!button("cmd_Undo")->isEnabled());
    QVERIFY(!item("mnuUndo")->isEnabled());
    QVERIFY(!button("cmd_Clear")->isEnabled());

    // A change after an undo: the undone text is gone for good.
    typeIntoField("ab");
    item("mnuUndo")->trigger();
    // After "ab" and one undo the field holds "a" with one step; typing "c" gives "ac" and two
    // steps, so the undone "b" cannot return and undos only walk back through "a" and the empty
    // field.
    typeIntoField("c");
    QCOMPARE(field()->text(), QStringLiteral("ac"));
    QCOMPARE(window_->undo_count(), 2);
    item("mnuUndo")->trigger();
    QCOMPARE(field()->text(), QStringLiteral("a"));
    item("mnuUndo")->trigger();
    QCOMPARE(field()->text(), QString());
}

// Thirty-one keystrokes leave only 30 steps, so the history keeps at most 30 and the first
// keystroke cannot be undone: after 30 undos "a" remains and the count is 0.
void MessageFieldTest::thirtyUndosAfterThirtyOneKeystrokes() {
    const QString typed = QStringLiteral("abcdefghijklmnopqrstuvwxyz01234");
    typeIntoField(typed);
    QCOMPARE(window_->undo_count(), 30);
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(button("cmd_Undo"), Qt::LeftButton);
    QCOMPARE(field()->text(), QStringLiteral("a"));
    QCOMPARE(window_->undo_count(), 0);
    QVERIFY(!button("cmd_Undo")->isEnabled());
}

void MessageFieldTest::ctrlZDoesNothingWhileUndoIsDisabled() {
    typeIntoField("a");
    // Undo by the button empties the field and leaves no steps, which disables Undo before the
    // keys below are pressed.
    QTest::mouseClick(button("cmd_Undo"), Qt::LeftButton);
    QCOMPARE(field()->text(), QString());
    // The line edit's own undo would bring "a" back; the disabled Undo swallows the key.
    field()->setFocus();
    QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier);
    // Both Ctrl+Z and Ctrl+Shift+Z are tried, so that neither the line edit's own undo nor its
    // redo brings "a" back.
    QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field()->text(), QString());
    QCOMPARE(window_->undo_count(), 0);
}

void MessageFieldTest::clearAllCanBeUndone() {
    typeIntoField("hello");
    // Clear all through the menu: Clear and its menu item are disabled because the field is now
    // empty, but Undo is enabled because clearing was recorded as a step.
    item("mnuClearAll")->trigger();
    QCOMPARE(field()->text(), QString());
    QVERIFY(!button("cmd_Clear")->isEnabled());
    QVERIFY(!item("mnuClearAll")->isEnabled());
    QVERIFY(button("cmd_Undo")->isEnabled());
    QTest::mouseClick(button("cmd_Undo"), Qt::LeftButton);
    QCOMPARE(field()->text(), QStringLiteral("hello"));
    // Undo restores "hello", and with text back in the field both ways of clearing are enabled
    // again.
    QVERIFY(button("cmd_Clear")->isEnabled());
    QVERIFY(item("mnuClearAll")->isEnabled());
}

// The field holds at most 250 characters and the label shows the room left: 240 characters leave
// 10 and show in black, 241 leave 9 and turn red, and 300 set directly are cut to 250, leaving 0.
void MessageFieldTest::countWarnsWhenNearlyFull_data() {
    // clang-format off
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("room 10") << 240 << "10" << QColor(0, 0, 0);
    QTest::newRow("room 9") << 241 << "9" << QColor(255, 0, 0);
    QTest::newRow("full") << 250 << "0" << QColor(255, 0, 0);
    QTest::newRow("300 set by a command") << 300 << "0" << QColor(255, 0, 0);
    // clang-format on
}

void MessageFieldTest::countWarnsWhenNearlyFull() {
    QFETCH(int, length);
    QFETCH(QString, count);
    QFETCH(QColor, colour);
    // setText stands for a command that sets the text, not typing; the field still keeps only the
    // first 250 characters.
    field()->setText(QString(length, QLatin1Char('m')));
    QCOMPARE(field()->text().size(), std::min(length, 250));
    auto* label = window_->findChild<QLabel*>("lbl_count");
    QCOMPARE(label->text(), count);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // After the text is set, the focus is expected to be in the field.
    QCOMPARE(QApplication::focusWidget(), field());
}

void MessageFieldTest::typingInTheMiddleMovesTheCaretToTheEnd() {
    typeIntoField("ace");
    // The caret is put after "a"; typing "b" inserts it there, giving "abce", but the caret then
    // jumps to position 4, the end, so the next key "f" is appended.
    field()->setCursorPosition(1);
    QTest::keyClick(field(), Qt::Key_B);
    QCOMPARE(field()->text(), QStringLiteral("abce"));
    QCOMPARE(field()->cursorPosition(), 4);
    QTest::keyClick(field(), Qt::Key_F);
    QCOMPARE(field()->text(), QStringLiteral("abcef"));
}

void MessageFieldTest::ctrlVInTheCustomBoxPastesIntoTheField() {
    // Choosing "Custom text:" in Combo3 is what shows the custom box that receives the keys.
    pickEntry(window_->findChild<PickList*>("Combo3"), "Custom text:");
    custom()->setFocus();
    QTest::keyClicks(custom(), "ab");
    QApplication::clipboard()->setText("pasted");
    // Ctrl+V in the custom box pastes into the field, leaves the custom box's "ab" as it was and
    // moves the focus to the field.
    QTest::keyClick(custom(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field()->text(), QStringLiteral("pasted"));
    QCOMPARE(custom()->text(), QStringLiteral("ab"));
    QCOMPARE(QApplication::focusWidget(), field());
}

void MessageFieldTest::pasteInsertsOnlyWhatFits() {
    // 245 characters leave room for 5, so of the 10 pasted digits only "01234" go in.
    field()->setText(QString(245, QLatin1Char('m')));
    QApplication::clipboard()->setText("0123456789");
    QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field()->text(), QString(245, QLatin1Char('m')) + "01234");
}

void MessageFieldTest::pasteWithNoTextDeletesTheSelection() {
    typeIntoField("abc");
    // The clipboard was emptied in init; with "b" selected, Paste removes the selection, giving
    // "ac", and records that as one step.
    field()->setSelection(1, 1);
    const int steps = window_->undo_count();
    item("mnuPaste")->trigger();
    QCOMPARE(field()->text(), QStringLiteral("ac"));
    QCOMPARE(window_->undo_count(), steps + 1);
}

void MessageFieldTest::pasteKeepsTheFirstLineOnly() {
    // Only the text before the CR LF is pasted; "second" is dropped.
    QApplication::clipboard()->setText("first\r\nsecond");
    item("mnuPaste")->trigger();
    QCOMPARE(field()->text(), QStringLiteral("first"));
}

void MessageFieldTest::copyOrCutWithNothingSelectedEmptiesTheClipboard_data() {
    // clang-format off
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("copy") << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("cut") << QKeySequence(Qt::CTRL | Qt::Key_X);
    // clang-format on
}

void MessageFieldTest::copyOrCutWithNothingSelectedEmptiesTheClipboard() {
    QFETCH(QKeySequence, keys);
    typeIntoField("abc");
    QApplication::clipboard()->setText("before");
    const int steps = window_->undo_count();
    // With nothing selected, copy and cut both empty the clipboard ("before" is gone), leave the
    // field as it was and record no step.
    QTest::keySequence(field(), keys);
    QCOMPARE(QApplication::clipboard()->text(), QString());
    QCOMPARE(field()->text(), QStringLiteral("abc"));
    QCOMPARE(window_->undo_count(), steps);
}

void MessageFieldTest::cutTakesTheSelectionAsOneStep() {
    typeIntoField("abcd");
    // setSelection(1, 2) selects "bc"; cut puts it on the clipboard and leaves "ad", and one
    // Ctrl+Z restores both characters.
    field()->setSelection(1, 2);
    QTest::keyClick(field(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bc"));
    QCOMPARE(field()->text(), QStringLiteral("ad"));
    QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field()->text(), QStringLiteral("abcd"));
}

void MessageFieldTest::selectAllKeepsTheFocusWhereItWas() {
    typeIntoField("abc");
    QPushButton* add = button("cmd_Add");
    add->setFocus();
    // Ctrl+A while the Add button has the focus selects all of the field's text but leaves the
    // focus on the button.
    QTest::keyClick(add, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field()->selectedText(), QStringLiteral("abc"));
    QCOMPARE(QApplication::focusWidget(), add);
    // Ctrl+A in the field selects the field, through the same command.
    field()->setFocus();
    field()->deselect();
    QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field()->selectedText(), QStringLiteral("abc"));
}

void MessageFieldTest::selectionStaysWhenTheFocusLeaves_data() {
    // clang-format off
    QTest::addColumn<bool>("byTab");
    QTest::newRow("tab") << true;
    QTest::newRow("a click on a list") << false;
    // clang-format on
}

void MessageFieldTest::selectionStaysWhenTheFocusLeaves() {
    QFETCH(bool, byTab);
    typeIntoField("abcd");
    field()->setSelection(1, 2);
    // Tab from the field reaches Combo5, while the click case uses Combo4; the focus is expected
    // on that list either way.
    auto* list = window_.child<PickList>(byTab ? "Combo5" : "Combo4");
    if (byTab) {
        pressKeys(QKeySequence(Qt::Key_Tab));
    } else {
        // A click opens the list's popup, and Escape closes it; QTRY_VERIFY waits for each change
        // of visibility because the popup opens and closes through the event loop.
        QTest::mouseClick(list, Qt::LeftButton);
        QTRY_VERIFY(list->view()->isVisible());
        pressKeys(QKeySequence(Qt::Key_Escape));
        QTRY_VERIFY(!list->view()->isVisible());
    }
    QCOMPARE(QApplication::focusWidget(), list);

    // Copy acts on the field's selection wherever the focus is.
    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bc"));
    // Back in the field by the keyboard, the selection shows again.
    if (byTab)
        pressKeys(QKeySequence(Qt::SHIFT | Qt::Key_Tab));
    else
        field()->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(QApplication::focusWidget(), field());
    QCOMPARE(field()->selectedText(), QStringLiteral("bc"));
}

LUMORA_TEST_MAIN(MessageFieldTest)
#include "tst_message_field.moc"
