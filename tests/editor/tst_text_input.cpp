// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/pick_list.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>

using namespace lumora;

namespace {

// Every way text comes into a box.
enum class Way { CtrlV, ShiftInsert, MiddleClick, Drop, InputMethod, Typing };
// Which box a row puts its input into.
enum class Box { Field, CustomText };

// Types text key by key, each key carrying its character as a keyboard layout would.
void typeText(QWidget* box, const QString& text) {
    // Each event carries its character as text with no key code, so the box has only the text to
    // go by.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Checks that every way text enters the field or the custom box applies the same rules: first line
// only, length limits, and dropping characters the display lacks and control characters.
class TextInputTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyWayInKeepsTheRules_data();
    void everyWayInKeepsTheRules();
    void editingKeysStillEdit_data();
    void editingKeysStillEdit();

private:
    // The custom box shown and holding "cd", the field holding "ab".
    void fillBothBoxes();

    MainWindowFixture window_;
};

void TextInputTest::init() {
    window_.open();
}

void TextInputTest::cleanup() {
    window_.close();
}

void TextInputTest::fillBothBoxes() {
    // "Move up" in Combo5 gives the custom box a limit of 8; Combo3's "Custom text:" shows the
    // box, which must come before "cd" is typed into it.
    pickEntry(window_.child<PickList>("Combo5"), QStringLiteral("Move up"));
    pickEntry(window_.child<PickList>("Combo3"), QStringLiteral("Custom text:"));
    window_.typeCustom(QStringLiteral("cd"));
    window_.typeIntoField(QStringLiteral("ab"));
}

void TextInputTest::everyWayInKeepsTheRules_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("custom");

    // The field starts with "ab" (room for 248), the custom-text box with "cd" under "Move up"
    // (limit 8, room for 6). Ctrl+V and Shift+Insert paste into the field from either box.
    const QString tooLong(300, QLatin1Char('x'));
    const QString fieldFull = QStringLiteral("ab") + QString(248, QLatin1Char('x'));
    // Each of these five ways gets the same rows below, into either box.
    const std::pair<Way, const char*> pastes[] = {{Way::CtrlV, "Ctrl+V"},
                                                  {Way::ShiftInsert, "Shift+Insert"},
                                                  {Way::MiddleClick, "middle-click"},
                                                  {Way::Drop, "drop"},
                                                  {Way::InputMethod, "input method"}};
    for (const auto& paste : pastes) {
        // Named, not bound: the lambda below captures them, which clang-tidy's parser refuses for
        // structured bindings.
        const Way way = paste.first;
        const char* const name = paste.second;
        // Ctrl+V and Shift+Insert paste into the field even from the custom box, so for those ways
        // the custom box keeps "cd" and the field takes the text.
        const bool toField = way == Way::CtrlV || way == Way::ShiftInsert;
        // Builds rows named like "Ctrl+V into the custom box, two lines", with the expected text
        // of both boxes.
        const auto row = [&](const char* what, Box box, const QString& input, const QString& field,
                             const QString& custom) {
            QTest::addRow("%s into the %s, %s", name, box == Box::Field ? "field" : "custom box",
                          what)
                << way << box << input << field << custom;
        };
        // Only the first line goes in, whether it ends with CR LF or a lone LF.
        row("two lines", Box::Field, "one\r\ntwo", "abone", "cd");
        row("two lines", Box::CustomText, "one\ntwo", toField ? "abone" : "ab",
            toField ? "cd" : "cdone");
        row("past the limit", Box::Field, tooLong, fieldFull, "cd");
        // Ten digits fit the field's 248 free places whole, but the custom box has room for 6, so
        // it gets "012345".
        row("past the limit", Box::CustomText, "0123456789", toField ? "ab0123456789" : "ab",
            toField ? "cd" : "cd012345");
        // é and 漢 are dropped while the space stays, so "café 漢" becomes "caf ".
        row("a character the display lacks", Box::Field, "café 漢", "abcaf ", "cd");
        row("a character the display lacks", Box::CustomText, "café 漢", toField ? "abcaf " : "ab",
            toField ? "cd" : "cdcaf ");
        row("control characters", Box::Field, "a\x1b[2Jb\tc\x7f\x01\u0098d", "aba[2Jbcd", "cd");
        row("control characters", Box::CustomText, "\x1bx\x7f", toField ? "abx" : "ab",
            toField ? "cd" : "cdx");
        // Everything the display shows is kept, wherever the rest stood; the limit counts only
        // what is kept.
        row("mixed text", Box::Field, "First line pasted é here\x1b!", "abFirst line pasted  here!",
            "cd");
        // What is kept is "1234ж56", seven characters; the custom box's room of 6 cuts that to
        // "1234ж5", while the field takes all seven.
        row("mixed text", Box::CustomText,
            "é1\x1b"
            "2漢3\t4ж56",
            toField ? "ab1234ж56" : "ab", toField ? "cd" : "cd1234ж5");
        row("Cyrillic", Box::Field, "Привет", "abПривет", "cd");
        // The first line is empty, so nothing goes in: the field stays "ab" and no step is
        // recorded.
        row("nothing it takes", Box::Field, "\nsecond line", "ab", "cd");
    }
    // Typing refuses each character on its own.
    QTest::newRow("typing into the field, characters the display lacks")
        << Way::Typing << Box::Field << "é-ё漢!"
        << "ab-ё!"
        << "cd";
    QTest::newRow("typing into the custom box, characters the display lacks")
        << Way::Typing << Box::CustomText << "é-ё漢!"
        << "ab"
        << "cd-ё!";
    QTest::newRow("typing into the field, control characters")
        << Way::Typing << Box::Field << "x\x1b\x01\x7fy"
        << "abxy"
        << "cd";
    QTest::newRow("typing into the custom box, control characters")
        << Way::Typing << Box::CustomText << "x\x1b\x01\x7fy"
        << "ab"
        << "cdxy";
}

void TextInputTest::everyWayInKeepsTheRules() {
    QFETCH(Way, way);
    QFETCH(Box, box);
    QFETCH(QString, input);
    QFETCH(QString, field);
    QFETCH(QString, custom);
    fillBothBoxes();
    // The undo count before the input, compared below with the count after it.
    const qint16 steps = window_->undo_count();
    QLineEdit* target = box == Box::Field ? window_.field() : window_.custom();
    target->setFocus();
    // Where the text goes in: after what the box holds.
    const QPoint end(target->width() - 4, target->height() / 2);

    QClipboard* clipboard = QApplication::clipboard();
    switch (way) {
    case Way::CtrlV:
        clipboard->setText(input);
        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_V));
        break;
    case Way::ShiftInsert:
        clipboard->setText(input);
        pressKeys(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
        break;
    case Way::MiddleClick:
        // Middle-click pastes from the selection clipboard, so these rows need a platform that has
        // one.
        QVERIFY(clipboard->supportsSelection());
        clipboard->setText(input, QClipboard::Selection);
        QTest::mouseClick(target, Qt::MiddleButton, {}, end);
        break;
    case Way::Drop: {
        QMimeData dropped;
        dropped.setText(input);
        // The drag must be accepted on entering before the drop is sent, both at the same point
        // with the same data.
        QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        break;
    }
    case Way::InputMethod: {
        // Only a commit string, with no text still being composed, as when an input method
        // finishes its input.
        QInputMethodEvent committed;
        committed.setCommitString(input);
        QApplication::sendEvent(target, &committed);
        break;
    }
    case Way::Typing:
        typeText(target, input);
        break;
    }

    QCOMPARE(window_.field()->text(), field);
    QCOMPARE(window_.custom()->text(), custom);
    // A change of the field is one undo step, however it came.
    if (field != QLatin1String("ab") && way != Way::Typing) {
        QCOMPARE(window_->undo_count(), steps + 1);
        window_.child<QAction>("mnuUndo")->trigger();
        QCOMPARE(window_.field()->text(), QStringLiteral("ab"));
    } else if (field == QLatin1String("ab")) {
        QCOMPARE(window_->undo_count(), steps);
    }
}

// Backspace takes the last character of the box; Home then Delete takes its first.
void TextInputTest::editingKeysStillEdit_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("custom");

    // Their keys carry control characters as text ("\b", DEL); the boxes take none of that
    // text, but the keys still do their work.
    // clang-format off
    QTest::newRow("Backspace in the field") << Box::Field << QKeySequence(Qt::Key_Backspace)
                                            << "a" << "cd";
    QTest::newRow("Backspace in the custom box") << Box::CustomText
                                                 << QKeySequence(Qt::Key_Backspace) << "ab" << "c";
    QTest::newRow("Delete in the field") << Box::Field
                                         << QKeySequence(Qt::Key_Home, Qt::Key_Delete) << "b"
                                         << "cd";
    QTest::newRow("Delete in the custom box") << Box::CustomText
                                              << QKeySequence(Qt::Key_Home, Qt::Key_Delete)
                                              << "ab" << "d";
    // clang-format on
}

void TextInputTest::editingKeysStillEdit() {
    QFETCH(Box, box);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, field);
    QFETCH(QString, custom);
    fillBothBoxes();
    (box == Box::Field ? window_.field() : window_.custom())->setFocus();

    pressKeys(keys);

    QCOMPARE(window_.field()->text(), field);
    QCOMPARE(window_.custom()->text(), custom);
}

LUMORA_TEST_MAIN(TextInputTest)
#include "tst_text_input.moc"
