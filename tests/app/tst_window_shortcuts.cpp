// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"
#include "editor/common_dialog.h"
#include "support/box_watcher.h"
#include "support/display_commands.h"
#include "support/display_rig.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/pick_list.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace lumora;

namespace {

// Where the keyboard focus is when the shortcut is pressed.
enum class Focus { Field, CustomText, List };

// What the window looks like after the shortcut, for the parts a shortcut could touch.
struct After {
    // The field's whole text once the shortcut has run.
    QString field;
    QString selected; // of the field
    QString clipboard;
    QByteArray sent; // to the display
    // An empty title means no file dialog may appear; otherwise exactly this one title must have
    // been recorded, as the test compares the list of titles seen.
    QString dialog;  // the title of the file dialog shown, if one was
};

// Before every shortcut the field holds "abc" with "b" selected (typed, so Undo has history),
// the custom-text box holds "xy", the clipboard "clip", and display slot 1 "hello".
const After kUntouched{"abc", "b", "clip", {}, {}};

// One row per menu command: the object name of its QAction, the letter pressed with Ctrl, and the
// window expected when the command is enabled; the disabled rows expect kUntouched instead. For
// Paste, "abc" with "b" selected becomes "aclipc"; for Cut, the field keeps "ac" and "b" goes to
// the clipboard.
struct Shortcut {
    const char* menuItem;
    Qt::Key key;
    After enabled;
};

// clang-format off
const Shortcut kShortcuts[] = {
    {"mnuOpen",      Qt::Key_O, {"abc",    "b",   "clip", {}, "Open File..."}},
    {"mnuSaveAs",    Qt::Key_S, {"abc",    "b",   "clip", {}, "Save Message As..."}},
    {"mnuUndo",      Qt::Key_Z, {"ab",     "",    "clip", {}, {}}},
    {"mnuCut",       Qt::Key_X, {"ac",     "",    "b",    {}, {}}},
    {"mnuCopy",      Qt::Key_C, {"abc",    "b",   "b",    {}, {}}},
    {"mnuPaste",     Qt::Key_V, {"aclipc", "",    "clip", {}, {}}},
    {"mnuSelectAll", Qt::Key_A, {"abc",    "abc", "clip", {}, {}}},
    {"mnuUpload",    Qt::Key_U, {"hello",  "",    "clip", QByteArray("R\x01", 2), {}}},
    {"mnuDownload",  Qt::Key_L, {"abc",    "b",   "clip", QByteArray("W\x01\x03" "abc&", 7), {}}},
};
// clang-format on

} // namespace

// Each data row gets a fresh simulated display and window from init, and cleanup tears both down
// again, so no row sees what an earlier row left behind.
class WindowShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void shortcutsRunTheirCommandWhereverTheFocusIs_data();
    void shortcutsRunTheirCommandWhereverTheFocusIs();

private:
    void prepare(bool connected);

    DisplayRig sim_;
    MainWindowFixture window_;
    QStringList dialogs_;
};

// The rig is started and its port put into LUMORA_PORTS before the window opens. Slot 1 is filled
// with "hello", which is what the Upload row expects to find in the field.
void WindowShortcutsTest::init() {
    QVERIFY2(sim_.start(), qPrintable(sim_.errorString()));
    sim_->setSlot(1, {'F', QByteArrayLiteral("hello")});
    qputenv("LUMORA_PORTS", sim_.port().toLocal8Bit());
    window_.open();
    dialogs_.clear();
    // The chooser records each file dialog's title and returns an empty QString in place of a
    // choice, so Open and Save As can be checked by title alone.
    window_.child<CommonDialog1>("CommonDialog1")->setChooser([this](QFileDialog& dialog) {
        dialogs_.append(dialog.windowTitle());
        return QString();
    });
}

// The window is closed before the rig stops.
void WindowShortcutsTest::cleanup() {
    window_.close();
    sim_.stop();
}

// Only enabled rows connect, because a connection is what enables Upload and Download. The
// exchange made by Test is then cleared, so that only what the shortcut sends is compared with
// After::sent.
void WindowShortcutsTest::prepare(bool connected) {
    if (connected) {
        // Answers the result box that Test shows; it lives only for the click.
        BoxWatcher boxes;
        QTest::mouseClick(window_.child<QPushButton>(kOperationButtons[int(Op::Test)]),
                          Qt::LeftButton);
        QVERIFY(window_->is_connected());
        sim_->clearReceived();
    }
    pickEntry(window_.child<PickList>("Combo3"), QStringLiteral("Custom text:"));
    window_.typeCustom(QStringLiteral("xy"));
    window_.typeIntoField(QStringLiteral("abc"));
    // Selects one character starting at index 1, which is the "b" of "abc".
    window_.field()->setSelection(1, 1);
    // The clipboard is set after typing, so the baseline is "clip" whatever the steps above did to
    // it.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    window_.activate();
}

// Nine shortcuts times three focus places times two states gives 54 rows, named like "Ctrl+O in
// the field, enabled". char(shortcut.key) gives the letter because Qt's codes for the letter keys
// match their uppercase ASCII codes.
void WindowShortcutsTest::shortcutsRunTheirCommandWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<int>("key");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<After>("after");
    const std::pair<Focus, const char*> focuses[] = {
        {Focus::Field, "field"}, {Focus::CustomText, "custom text"}, {Focus::List, "list"}};
    for (const Shortcut& shortcut : kShortcuts) {
        for (const auto& [focus, where] : focuses) {
            for (const bool enabled : {true, false}) {
                QTest::addRow("Ctrl+%c in the %s, %s", char(shortcut.key), where,
                              enabled ? "enabled" : "disabled")
                    << QString::fromLatin1(shortcut.menuItem) << int(shortcut.key) << focus
                    << enabled << (enabled ? shortcut.enabled : kUntouched);
            }
        }
    }
}

void WindowShortcutsTest::shortcutsRunTheirCommandWhereverTheFocusIs() {
    QFETCH(QString, menuItem);
    QFETCH(int, key);
    QFETCH(Focus, focus);
    QFETCH(bool, enabled);
    QFETCH(After, after);
    // Upload and Download are enabled by a connection; a disabled command is disabled by its
    // state or, where nothing disables it, as the menu item alone.
    prepare(enabled);
    auto* item = window_.child<QAction>(qPrintable(menuItem));
    // Setting the action's state after prepare() makes the menu item itself match the row, even
    // where the window's state alone would not disable it.
    item->setEnabled(enabled);
    auto* list = window_.child<PickList>("Combo5");
    switch (focus) {
    case Focus::Field:
        window_.field()->setFocus();
        break;
    case Focus::CustomText:
        window_.custom()->setFocus();
        break;
    case Focus::List:
        list->setFocus();
        break;
    }

    // A Yes is ready for any question that a command asks.
    BoxWatcher boxes({QMessageBox::Yes});
    pressKeys(QKeySequence(Qt::CTRL | Qt::Key(key)));

    // This comparison polls because the display's answer arrives through the event loop; it is
    // done first, so the field checks below run only once the exchange has settled. Comparing as
    // spaced hex makes a mismatch readable byte by byte.
    QTRY_COMPARE(sim_->received().toHex(' '), after.sent.toHex(' '));
    QCOMPARE(window_.field()->text(), after.field);
    QCOMPARE(window_.field()->selectedText(), after.selected);
    QCOMPARE(QApplication::clipboard()->text(), after.clipboard);
    QCOMPARE(dialogs_, after.dialog.isEmpty() ? QStringList() : QStringList{after.dialog});
    // Whatever had the focus, the custom-text box and the Combo5 list must keep their text, which
    // shows that the key went to the command and not to the focused widget.
    QCOMPARE(window_.custom()->text(), QStringLiteral("xy"));
    QCOMPARE(list->currentText(), QStringLiteral("Running"));
    // A disabled command must not show any message box.
    if (!enabled)
        QVERIFY(boxes.seen().isEmpty());
}

LUMORA_TEST_MAIN(WindowShortcutsTest)
#include "tst_window_shortcuts.moc"
