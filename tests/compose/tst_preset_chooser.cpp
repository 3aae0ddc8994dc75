// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/preset_chooser.h"
#include "support/box_watcher.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/pick_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lumora;

// Drives the preset chooser, the frm_BuiltNum window that cmd_Built opens, and checks what it
// writes into the main window's message field.
class PresetChooserTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void okPutsThePresetIntoTheField_data();
    void okPutsThePresetIntoTheField();
    void longestPresetLeavesOneCharacter();
    void okReplacesTheFieldAsOneUndoStep();
    void closingWithoutOkChangesNothing_data();
    void closingWithoutOkChangesNothing();
    void secondPressKeepsTheOneOpenChooser();
    void escapeAndEnterLeaveTheChooserOpen_data();
    void escapeAndEnterLeaveTheChooserOpen();
    void chooserLeavesTheMainWindowUsable();
    void chooserClosesWithTheMainWindow();

private:
    QLineEdit* field() const { return window_.field(); }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(name); }
    // The chooser is looked up by object name on every call, so this returns null until cmd_Built
    // has made it, and the tests expect a single instance.
    frm_BuiltNum* chooser() const { return window_->findChild<frm_BuiltNum*>("frm_BuiltNum"); }
    PickList* chooserList() const { return chooser()->findChild<PickList*>("Combo2"); }
    QPushButton* chooserButton(const char* name) const {
        return chooser()->findChild<QPushButton*>(name);
    }
    // A failing QVERIFY here returns from this helper only, so the calling test goes on after the
    // failure is recorded. QTRY_VERIFY waits until the chooser is the active window, so that later
    // key presses reach it and not the main window.
    void openChooser() {
        QTest::mouseClick(button("cmd_Built"), Qt::LeftButton);
        QVERIFY(chooser() && chooser()->isVisible());
        QTRY_VERIFY(chooser()->isActiveWindow());
    }

    // Opened in init and closed in cleanup, so each test starts from a fresh main window and an
    // unopened chooser.
    MainWindowFixture window_;
};

void PresetChooserTest::init() {
    window_.open();
}

void PresetChooserTest::cleanup() {
    window_.close();
}

// Each row names a list entry, the exact text OK must put into the field and that text's length.
// Entry 5, at 249 characters, is the longest.
void PresetChooserTest::okPutsThePresetIntoTheField_data() {
    // clang-format off
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("1") << "1" << "^D`Ahh:mm:ss^01" << 15;
    QTest::newRow("2") << "2" << "^D`Bdd.mm.yy^01" << 15;
    QTest::newRow("3") << "3" << "^D`1 `G-xx,x`2 C  ^01" << 21;
    QTest::newRow("4") << "4" << "^D`0 `F-xx,x`2 C  ^01" << 21;
    QTest::newRow("5") << "5"
                       << "^U`Ahh:mm:ss^d`Ahh:mm:ss^04^D`Ahh:mm `Edd^02^R`Bdd.mm.yy^01^D`Bdd.mm."
                          "yy^01^L`1 `G-xx,x`2 C^D`1 `G-xx,x`2 C  ^02^D`0 `F-xx,x`2 C  ^02^R`"
                          "Ahh:mm:ss^d`Ahh:mm:ss^04^D`Ahh:mm `Edd^02^D`Bdd.mm.yy^01^L`1 `G-xx,"
                          "x`2 C^D`1 `G-xx,x`2 C  ^02^D`0 `F-xx,x`2 C  ^02"
                       << 249;
    QTest::newRow("6") << "6"
                       << "^A `Ahh:mm:ss^d`Ahh:mm:ss^05^U  `Bdd `Cmmm^D  `Bdd `Cmmm^01^A `Dddd "
                          "`1 `G-xx,x`2 C^D`1 `G-xx,x`2 C  ^03^L`0 `F-xx,x`2 C   ^D`0 `F-xx,x`"
                          "2 C   ^03"
                       << 144;
    QTest::newRow("7") << "7"
                       << "^A `Ahh:mm `Edd^D`Ahh:mm `Edd^05^U`Bdd.mm.yy^D`Bdd.mm.yy^01^A `1 `G-"
                          "xx,x`2 C^D`1 `G-xx,x`2 C  ^03^L`0 `F-xx,x`2 C   ^D`0 `F-xx,x`2 C   "
                          "^03"
                       << 138;
    QTest::newRow("8") << "8"
                       << "^A `Ahh:mm:ss^D`Ahh:mm:ss^05^A  `Dddd `Bdd.mm.yy^D`Bdd.mm.yy^01^A `1"
                          " `G-xx,x`2 C^D`1 `G-xx,x`2 C  ^03^L`0 `F-xx,x`2 C   ^D`0 `F-xx,x`2 C"
                          "   ^03"
                       << 142;
    QTest::newRow("9") << "9"
                       << "^A `Ahh:mm:ss^d`Ahh:mm:ss^05^U`Bdd.mm.yy^D`Bdd.mm.yy^01^A `Dddd `1 "
                          "`G-xx,x`2 C^D`1 `G-xx,x`2 C  ^03^L`0 `F-xx,x`2 C   ^D`0 `F-xx,x`2 C"
                          "   ^03"
                       << 140;
    QTest::newRow("10") << "10" << "^A  Zandor 2010:-))^02" << 22;
    // clang-format on
}

void PresetChooserTest::okPutsThePresetIntoTheField() {
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(int, length);
    field()->setText(QStringLiteral("whatever was there"));
    openChooser();
    // Entry 1 is already selected when the chooser opens, so its row checks OK with the default
    // pick.
    if (entry != QLatin1String("1"))
        pickEntry(chooserList(), entry);
    QTest::mouseClick(chooserButton("OKButton"), Qt::LeftButton);
    // The length is counted apart from the text, so a run of spaces lost from both the
    // program's table and this one still shows.
    QCOMPARE(field()->text().size(), length);
    QCOMPARE(field()->text(), text);
    QVERIFY(!chooser()->isVisible());
}

// After the longest preset, lbl_count shows 1. Choosing custom text in Combo3 must then show 0
// remaining in lbl_custrem and disable txt_custom.
void PresetChooserTest::longestPresetLeavesOneCharacter() {
    openChooser();
    pickEntry(chooserList(), "5");
    QTest::mouseClick(chooserButton("OKButton"), Qt::LeftButton);
    QCOMPARE(window_->findChild<QLabel*>("lbl_count")->text(), QStringLiteral("1"));
    pickEntry(window_->findChild<PickList*>("Combo3"), "Custom text:");
    QCOMPARE(window_->findChild<QLabel*>("lbl_custrem")->text(), QStringLiteral("0"));
    QVERIFY(!window_->findChild<QLineEdit*>("txt_custom")->isEnabled());
}

// OK must add exactly one undo step, and one Undo must bring back "ab", so the field's old text
// and the preset's text go in as a single change.
void PresetChooserTest::okReplacesTheFieldAsOneUndoStep() {
    field()->setFocus();
    QTest::keyClicks(field(), "ab");
    const qint16 stepsBefore = window_->undo_count();
    openChooser();
    QTest::mouseClick(chooserButton("OKButton"), Qt::LeftButton);
    QCOMPARE(window_->undo_count(), stepsBefore + 1);
    QTest::mouseClick(button("cmd_Undo"), Qt::LeftButton);
    QCOMPARE(field()->text(), QStringLiteral("ab"));
}

// Cancel and the window's close box are both checked, because both must drop the pick.
void PresetChooserTest::closingWithoutOkChangesNothing_data() {
    // clang-format off
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("cancel") << false;
    QTest::newRow("close box") << true;
    // clang-format on
}

void PresetChooserTest::closingWithoutOkChangesNothing() {
    QFETCH(bool, closeBox);
    field()->setText(QStringLiteral("keep me"));
    const qint16 stepsBefore = window_->undo_count();
    openChooser();
    pickEntry(chooserList(), "7");
    // close() returns true only if the chooser accepted the close event.
    if (closeBox)
        QVERIFY(chooser()->close());
    else
        QTest::mouseClick(chooserButton("CancelButton"), Qt::LeftButton);
    QVERIFY(!chooser()->isVisible());
    QCOMPARE(field()->text(), QStringLiteral("keep me"));
    QCOMPARE(window_->undo_count(), stepsBefore);

    // Reopening shows entry 1 again, so a pick made before closing without OK is not kept for the
    // next opening.
    openChooser();
    QCOMPARE(chooserList()->currentText(), QStringLiteral("1"));
}

// A second press of cmd_Built while the chooser is open must reuse it: the one instance keeps the
// pick of entry 4, which OK then writes.
void PresetChooserTest::secondPressKeepsTheOneOpenChooser() {
    openChooser();
    pickEntry(chooserList(), "4");
    openChooser();
    QCOMPARE(window_->findChildren<frm_BuiltNum*>().size(), 1);
    QCOMPARE(chooserList()->currentText(), QStringLiteral("4"));
    QVERIFY(!chooser()->isModal());
    QVERIFY(chooser()->windowFlags() & Qt::Dialog); // a tool window of ours, not in the taskbar
    // Integer division makes this 212 by 112 pixels.
    QCOMPARE(chooser()->size(), QSize(3180 / 15, 1680 / 15));
    QTest::mouseClick(chooserButton("OKButton"), Qt::LeftButton);
    QCOMPARE(field()->text(), QStringLiteral("^D`0 `F-xx,x`2 C  ^01"));
}

// focus names the chooser child that gets the keyboard focus. key is stored as an int so that it
// fits a test column.
void PresetChooserTest::escapeAndEnterLeaveTheChooserOpen_data() {
    // clang-format off
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("escape on the list") << "Combo2" << int(Qt::Key_Escape);
    QTest::newRow("escape on OK") << "OKButton" << int(Qt::Key_Escape);
    QTest::newRow("escape on Cancel") << "CancelButton" << int(Qt::Key_Escape);
    QTest::newRow("enter on the list") << "Combo2" << int(Qt::Key_Return);
    QTest::newRow("enter on OK") << "OKButton" << int(Qt::Key_Return);
    // clang-format on
}

void PresetChooserTest::escapeAndEnterLeaveTheChooserOpen() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    field()->setText(QStringLiteral("keep me"));
    openChooser();
    pickEntry(chooserList(), "3");
    child(chooser(), qPrintable(focus))->setFocus();
    // Whatever child has the focus, the chooser must stay open with entry 3 selected and the field
    // unchanged.
    pressKeys(QKeySequence(key));
    QVERIFY(chooser()->isVisible());
    QCOMPARE(chooserList()->currentText(), QStringLiteral("3"));
    QCOMPARE(field()->text(), QStringLiteral("keep me"));
}

// The chooser is not modal, so cmd_AddSpace in the main window still works while it is open. OK
// then replaces that single space with preset 1.
void PresetChooserTest::chooserLeavesTheMainWindowUsable() {
    openChooser();
    QTest::mouseClick(button("cmd_AddSpace"), Qt::LeftButton);
    QCOMPARE(field()->text(), QStringLiteral(" "));
    QVERIFY(chooser()->isVisible());
    QTest::mouseClick(chooserButton("OKButton"), Qt::LeftButton);
    QCOMPARE(field()->text(), QStringLiteral("^D`Ahh:mm:ss^01"));
}

// Closing the main window must return true and hide the chooser with it.
void PresetChooserTest::chooserClosesWithTheMainWindow() {
    openChooser();
    BoxWatcher boxes;
    QVERIFY(window_->close());
    QVERIFY(!chooser()->isVisible());
}

LUMORA_TEST_MAIN(PresetChooserTest)
#include "tst_preset_chooser.moc"
