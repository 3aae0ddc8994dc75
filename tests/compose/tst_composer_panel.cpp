// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/box_watcher.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/pick_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lumora;

// Widget tests of the message composer on the main window. init opens a fresh window before each
// test and cleanup closes it, so no choice or text carries from one test to the next.
class ComposerPanelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void customKindShowsTheBoxWithItsLimit_data();
    void customKindShowsTheBoxWithItsLimit();
    void typingStopsAtTheLimit();
    void longCustomTextRefusesOtherEffectsOnce();
    void hiddenLongCustomTextStillRefuses();
    void clearAllLocksTheContentList();
    void countGoesNegativeOnlyAfterAnEffectChoice();
    void clearingTheFieldRaisesTheLimitAtOnce();

private:
    // The list named Combo5 is picked with effect names and Combo3 with content kinds.
    PickList* list(const char* name) const { return window_->findChild<PickList*>(name); }
    QLineEdit* field() const { return window_.field(); }
    QLineEdit* custom() const { return window_.custom(); }
    // The count is read as the label's text, so it is compared as a string, sign included.
    QString remaining() const { return window_->findChild<QLabel*>("lbl_custrem")->text(); }
    void typeCustom(const QString& text) const { window_.typeCustom(text); }

    MainWindowFixture window_;
};

void ComposerPanelTest::init() {
    window_.open();
}

void ComposerPanelTest::cleanup() {
    window_.close();
}

// The rows fit a count equal to the smaller of 8 (under Move up) and 247 minus the field's length,
// shown as 0 here when below zero, with the box disabled at 0. For example, Running with 240
// characters gives 247 - 240 = 7, and Move up with 240 gives the smaller of 8 and 7, which is 7.
void ComposerPanelTest::customKindShowsTheBoxWithItsLimit_data() {
    // clang-format off
    QTest::addColumn<QString>("effect");
    QTest::addColumn<int>("fieldLength");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("running, empty") << "Running" << 0 << "247" << true;
    QTest::newRow("move up, empty") << "Move up" << 0 << "8" << true;
    QTest::newRow("running, 239") << "Running" << 239 << "8" << true;
    QTest::newRow("move up, 239") << "Move up" << 239 << "8" << true;
    QTest::newRow("running, 240") << "Running" << 240 << "7" << true;
    QTest::newRow("move up, 240") << "Move up" << 240 << "7" << true;
    QTest::newRow("running, 247") << "Running" << 247 << "0" << false;
    QTest::newRow("static, 250") << "Static" << 250 << "0" << false;
    // clang-format on
}

void ComposerPanelTest::customKindShowsTheBoxWithItsLimit() {
    QFETCH(QString, effect);
    QFETCH(int, fieldLength);
    QFETCH(QString, count);
    QFETCH(bool, enabled);
    // The field is filled before the choices, so its length is already known when the custom kind
    // is picked.
    field()->setText(QString(fieldLength, QLatin1Char('m')));
    pickEntry(list("Combo5"), effect);
    pickEntry(list("Combo3"), "Custom text:");
    QVERIFY(custom()->isVisible());
    QVERIFY(window_->findChild<QLabel*>("lbl_custrem")->isVisible());
    QCOMPARE(remaining(), count);
    QCOMPARE(custom()->isEnabled(), enabled);

    // Picking any other kind hides both the box and its count.
    pickEntry(list("Combo3"), "Date (dd.mm)");
    QVERIFY(custom()->isHidden());
    QVERIFY(window_->findChild<QLabel*>("lbl_custrem")->isHidden());
}

// Under Move up the limit is 8, so after five letters 3 remain. Of the next five letters only
// three are taken, giving "abcdefgh".
void ComposerPanelTest::typingStopsAtTheLimit() {
    pickEntry(list("Combo5"), "Move up");
    pickEntry(list("Combo3"), "Custom text:");
    typeCustom("abcde");
    QCOMPARE(remaining(), QStringLiteral("3"));
    typeCustom("fghij");
    QCOMPARE(custom()->text(), QStringLiteral("abcdefgh"));
    QCOMPARE(remaining(), QStringLiteral("0"));
}

void ComposerPanelTest::longCustomTextRefusesOtherEffectsOnce() {
    pickEntry(list("Combo3"), "Custom text:");
    typeCustom("twelve chars");
    const QString countBefore = remaining();
    // The watcher starts after the typing, so only boxes raised by the effect choice are counted.
    BoxWatcher boxes;
    pickEntry(list("Combo5"), "Static");
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].title, QStringLiteral("Torvane"));
    QCOMPARE(boxes.seen()[0].text, QStringLiteral("The custom text is longer than 8 symbols! Only "
                                                  "Running text effect is available."));
    QCOMPARE(boxes.seen()[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes.seen()[0].buttons, QMessageBox::Ok);
    QCOMPARE(list("Combo5")->currentText(), QStringLiteral("Running"));
    QVERIFY(list("Combo3")->isEnabled());
    QCOMPARE(list("Combo3")->currentText(), QStringLiteral("Custom text:"));
    QCOMPARE(remaining(), countBefore);
    QCOMPARE(custom()->text(), QStringLiteral("twelve chars"));

    // The keyboard raises the same refusal.
    list("Combo5")->setFocus();
    // Moving down from Running tries the next effect and meets the same refusal, which brings the
    // second box.
    QTest::keyClick(list("Combo5"), Qt::Key_Down);
    QCOMPARE(boxes.seen().size(), 2);
    QCOMPARE(list("Combo5")->currentText(), QStringLiteral("Running"));
}

// The custom text still counts while another content kind is shown. Once the custom kind is picked
// again its box is empty, and Move up is then taken with no box and 8 left.
void ComposerPanelTest::hiddenLongCustomTextStillRefuses() {
    pickEntry(list("Combo3"), "Custom text:");
    typeCustom("twelve chars");
    pickEntry(list("Combo3"), "Clock (hh:mm)");
    BoxWatcher boxes;
    pickEntry(list("Combo5"), "Move up");
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(list("Combo5")->currentText(), QStringLiteral("Running"));

    pickEntry(list("Combo3"), "Custom text:");
    QCOMPARE(custom()->text(), QString());
    pickEntry(list("Combo5"), "Move up");
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(list("Combo5")->currentText(), QStringLiteral("Move up"));
    QCOMPARE(remaining(), QStringLiteral("8"));
}

// Clear all disables the content list, and any other effect enables it again.
void ComposerPanelTest::clearAllLocksTheContentList() {
    pickEntry(list("Combo5"), "Clear all");
    QVERIFY(!list("Combo3")->isEnabled());
    pickEntry(list("Combo5"), "Static");
    QVERIFY(list("Combo3")->isEnabled());

    pickEntry(list("Combo3"), "Custom text:");
    pickEntry(list("Combo5"), "Clear all");
    QVERIFY(!list("Combo3")->isEnabled());
    QVERIFY(custom()->isVisible());
    QVERIFY(custom()->isEnabled());
    QCOMPARE(remaining(), QStringLiteral("8"));

    // Add still writes the locked content kind's fragment.
    QTest::mouseClick(window_->findChild<QPushButton*>("cmd_Add"), Qt::LeftButton);
    // The field held nothing before, so it now holds the fragment alone, with no custom text after
    // ^P.
    QCOMPARE(field()->text(), QStringLiteral("^P"));
}

// With 245 characters in the field, the custom kind leaves 247 - 245 = 2, less the 5 letters
// typed, which is -3. Until an effect is chosen the count shows 0 and the box stays enabled; after
// Move up it shows -3.
void ComposerPanelTest::countGoesNegativeOnlyAfterAnEffectChoice() {
    pickEntry(list("Combo3"), "Custom text:");
    typeCustom("abcde");
    field()->setText(QString(245, QLatin1Char('m')));
    QCOMPARE(remaining(), QStringLiteral("0"));
    QVERIFY(custom()->isEnabled());
    pickEntry(list("Combo5"), "Move up");
    QCOMPARE(remaining(), QStringLiteral("-3"));
    // Add appends the whole custom text, longer than the limit as it is.
    field()->setText(QString());
    QTest::mouseClick(window_->findChild<QPushButton*>("cmd_Add"), Qt::LeftButton);
    // The field was emptied first, so it holds ^U and all five letters.
    QCOMPARE(field()->text(), QStringLiteral("^Uabcde"));
}

// A full field of 250 characters disables the custom box even while another kind is shown. The
// Clear button enables it at once, and the custom kind then shows 247, the same count as the
// empty-field Running row.
void ComposerPanelTest::clearingTheFieldRaisesTheLimitAtOnce() {
    field()->setText(QString(250, QLatin1Char('m')));
    QVERIFY(!custom()->isEnabled());
    QTest::mouseClick(window_->findChild<QPushButton*>("cmd_Clear"), Qt::LeftButton);
    QVERIFY(custom()->isEnabled());
    pickEntry(list("Combo3"), "Custom text:");
    QCOMPARE(remaining(), QStringLiteral("247"));
}

LUMORA_TEST_MAIN(ComposerPanelTest)
#include "tst_composer_panel.moc"
