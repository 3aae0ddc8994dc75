// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"
#include "display_simulator.h"
#include "link/display_link.h"
#include "support/box_watcher.h"
#include "support/display_commands.h"
#include "support/display_rig.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/pick_list.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

#include <memory>
#include <unistd.h>

using namespace lumora;

namespace {

// A fast tick lets a time-out come after a tenth of a second instead of three.
constexpr int kFastTickMs = 30;

// A box as "icon: text", the way the tables below expect them.
QString shown(const char* icon, const QString& text) {
    // Builds the "icon: text" form that boxLine produces, so the expected boxes in the tables and
    // the boxes actually seen can be compared as plain strings.
    return QLatin1String(icon) + QStringLiteral(": ") + text;
}

// Only the four standard icons get a name; any other icon, including none, shows as "none", which
// no expected line uses, so an unexpected icon makes the comparison fail.
QString boxLine(const SeenBox& box) {
    const char* icon = "none";
    switch (box.icon) {
    case QMessageBox::Critical:
        icon = "error";
        break;
    case QMessageBox::Warning:
        icon = "warning";
        break;
    case QMessageBox::Information:
        icon = "information";
        break;
    case QMessageBox::Question:
        icon = "question";
        break;
    default:
        break;
    }
    return shown(icon, box.text);
}

// The expected lines are built once, from the same boxtext strings the program shows, paired with
// the icon each box must carry.
const QString kConnected = shown("information", boxtext::kConnected);
const QString kNotResponding = shown("error", boxtext::kNotResponding);
const QString kNotRespondingTest = shown("error", boxtext::kNotRespondingTest);
const QString kBusy = shown("error", boxtext::kBusy);
const QString kNoSuchPort = shown("error", boxtext::kNoSuchPort);
const QString kPortInUse = shown("error", boxtext::kPortInUse);
const QString kAskDisconnect = shown("question", boxtext::kAskDisconnect);
const QString kAskOverwrite = shown("question", boxtext::kAskOverwrite);
const QString kAskDelete = shown("question", boxtext::kAskDelete);
const QString kSent = shown("information", boxtext::kSent);
const QString kNotSent = shown("error", boxtext::kNotSent);
const QString kRead = shown("information", boxtext::kRead);
const QString kReadDeleted = shown("warning", boxtext::kReadDeleted);
const QString kNotRead = shown("error", boxtext::kNotRead);
const QString kNotDeleted = shown("error", boxtext::kNotDeleted);
const QString kExitQuestion = shown("warning", boxtext::kExitQuestion);

} // namespace

// Each test starts from a freshly started simulated display and a new main window that lists only
// its port (init), and both are torn down again afterwards (cleanup).
class DisplayOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void operationsSendTheirFrameAndReport_data();
    void operationsSendTheirFrameAndReport();
    void uploadFillsTheFieldWhateverTheStatus_data();
    void uploadFillsTheFieldWhateverTheStatus();
    void failuresEndInTheirBoxesAndLeaveTheStateAlone_data();
    void failuresEndInTheirBoxesAndLeaveTheStateAlone();
    void failedTestWhileDisconnectedStaysDisconnected();
    void testHoldsThePortUntilItsBoxIsClosed();
    void deleteBoxNamesTheSlotChosenWhenItShows();
    void inUseEntryGoesAsAPortThatDoesNotExist();
    void secondCommandDuringAWaitIsRefused_data();
    void secondCommandDuringAWaitIsRefused();
    void replyThatCameWhileABoxWasUpIsTaken_data();
    void replyThatCameWhileABoxWasUpIsTaken();
    void pointerShowsBusyOnlyWhileAnExchangeWaits();
    void answeringNoSendsNothing_data();
    void answeringNoSendsNothing();
    void emptyFieldRefusesDownloadWithoutAsking();
    void closingWhileConnected_data();
    void closingWhileConnected();
    void closingDuringAWaitEndsTheExchange_data();
    void closingDuringAWaitEndsTheExchange();
    void lostLineFailsOnceAndTheNextExchangeWorks();
    void tickCountStopsAtItsTopAndEveryWaitStartsFromZero();
    void accessDeniedSaysWhoMayOpenTheDevice_data();
    void accessDeniedSaysWhoMayOpenTheDevice();
    void closingDuringAWaitEndsTheProgram();

private:
    void openWindow(const QStringList& ports);
    void run(Op op, bool fromMenu = false);
    void connectToDisplay();
    void setTick(int ms);
    // Beats of the link until the tick count is `count`, as that many ticks of Timer1 would.
    void tickUpTo(qint16 count);
    QStringList boxes(const BoxWatcher& watcher) const;
    // The display got exactly these bytes. It reads them in the event loop, and a frame that
    // awaits no reply may still be on its way when the operation ends.
    void expectReceived(const QByteArray& sent) const;

    template <typename T = QWidget> T* child(const char* name) const {
        return window_.child<T>(name);
    }

    DisplayRig sim_;
    MainWindowFixture window_;
};

void DisplayOperationsTest::init() {
    QVERIFY2(sim_.start(), qPrintable(sim_.errorString()));
    openWindow({sim_.port()});
}

// The window is closed before the rig is stopped.
void DisplayOperationsTest::cleanup() {
    window_.close();
    sim_.stop();
}

void DisplayOperationsTest::openWindow(const QStringList& ports) {
    // Any window that is already open is closed first, because the port list only reaches a window
    // through LUMORA_PORTS, which is set just before the new one opens; an empty list leaves the
    // variable empty.
    window_.close();
    qputenv("LUMORA_PORTS", ports.join(QLatin1Char(':')).toLocal8Bit());
    window_.open();
}

void DisplayOperationsTest::run(Op op, bool fromMenu) {
    if (fromMenu) {
        // A shortcut works in the active window; a box that just closed may have left none.
        window_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window_.get());
        switch (op) {
        case Op::Upload:
            // Ctrl+U uploads, Ctrl+L downloads and Delete uses its menu action; Test and
            // Disconnect have no menu path here, so asking for one fails the test.
            pressKeys(QKeySequence(Qt::CTRL | Qt::Key_U));
            return;
        case Op::Download:
            pressKeys(QKeySequence(Qt::CTRL | Qt::Key_L));
            return;
        case Op::Delete:
            child<QAction>("mnuDelete")->trigger();
            return;
        default:
            QFAIL("no menu item for this operation");
        }
    }
    // kOperationButtons is indexed by the Op value, so its entries must stay in the order of the
    // enum.
    QTest::mouseClick(child<QPushButton>(kOperationButtons[int(op)]), Qt::LeftButton);
}

// Connects through a real Test, which must show exactly the Connected box, and then clears what
// the display has received, so a test's expectations see only the frames of its own operation.
void DisplayOperationsTest::connectToDisplay() {
    BoxWatcher watcher;
    run(Op::Test);
    QCOMPARE(boxes(watcher), QStringList{kConnected});
    QVERIFY(window_->is_connected());
    sim_->clearReceived();
}

void DisplayOperationsTest::setTick(int ms) {
    child<QTimer>("Timer1")->setInterval(ms);
}

// Calls tick() synchronously, with no event loop or timer involved, until the link's tick count
// reaches `count`.
void DisplayOperationsTest::tickUpTo(qint16 count) {
    auto* link = window_->findChild<DisplayLink*>();
    QVERIFY(link);
    while (link->state().Timeout_Count < count)
        link->tick();
}

// A box with a title other than "Torvane" adds an extra line in front of its own, so a table
// comparison fails and the report shows the wrong title.
QStringList DisplayOperationsTest::boxes(const BoxWatcher& watcher) const {
    QStringList lines;
    for (const SeenBox& box : watcher.seen()) {
        if (box.title != QLatin1String("Torvane"))
            lines.append(QStringLiteral("wrong title: ") + box.title);
        lines.append(boxLine(box));
    }
    return lines;
}

void DisplayOperationsTest::expectReceived(const QByteArray& sent) const {
    // An empty expectation would match at once; waiting 100 ms first gives a stray frame time to
    // arrive and make the comparison fail.
    if (sent.isEmpty())
        QTest::qWait(100);
    QTRY_COMPARE(sim_->received().toHex(' '), sent.toHex(' '));
}

void DisplayOperationsTest::operationsSendTheirFrameAndReport_data() {
    // clang-format off
    QTest::addColumn<Op>("op");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<bool>("connectedAfter");

    // The write frame is 'W', the slot code 3, the length 3, the text "abc" and one closing byte;
    // the overwrite question comes before the Sent box.
    QTest::newRow("download abc to slot 3")
        << Op::Download << false << "3"
        << "abc" << QByteArray("\x57\x03\x03\x61\x62\x63\x26", 7)
        << QStringList{kAskOverwrite, kSent} << true;
    // Slot 10 goes out as code 0, and the closing byte changes with the text.
    QTest::newRow("download to slot 10 with Ctrl+L goes to code 0")
        << Op::Download << true << "10"
        << "Hi!" << QByteArray("\x57\x00\x03Hi!\xD2", 7) << QStringList{kAskOverwrite, kSent}
        << true;
    // A read frame is 'R' and the slot code, here 0 for slot 10.
    QTest::newRow("upload slot 10 with Ctrl+U reads code 0")
        << Op::Upload << true << "10"
        << "" << QByteArray("\x52\x00", 2) << QStringList{kRead} << true;
    QTest::newRow("delete slot 4")
        << Op::Delete << false << "4"
        << "" << QByteArray("\x44\x04", 2)
        << QStringList{kAskDelete, "information: Message 4 deleted!"} << true;
    QTest::newRow("delete slot 10 from the menu reports message 0")
        << Op::Delete << true << "10"
        << "" << QByteArray("\x44\x00", 2)
        << QStringList{kAskDelete, "information: Message 0 deleted!"} << true;
    // Disconnect sends the single byte 'I', asks first, and leaves the window disconnected.
    QTest::newRow("disconnect") << Op::Disconnect << false << "1"
                                << "" << QByteArray("I") << QStringList{kAskDisconnect} << false;
    QTest::newRow("connect/test again while connected")
        << Op::Test << false << "1"
        << "" << QByteArray("T") << QStringList{kConnected} << true;
    // clang-format on
}

void DisplayOperationsTest::operationsSendTheirFrameAndReport() {
    QFETCH(Op, op);
    QFETCH(bool, fromMenu);
    QFETCH(QString, slot);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, seen);
    QFETCH(bool, connectedAfter);

    connectToDisplay();
    pickEntry(child<PickList>("Combo2"), slot);
    QTest::keyClicks(child<QLineEdit>("txt_field"), typed);
    // Slot code 0 holds "hello", which the slot-10 upload row must bring into the field.
    sim_->setSlot(0, {'F', QByteArrayLiteral("hello")});

    // The watcher answers Yes to every question, so every operation goes on to send its frame.
    BoxWatcher watcher({QMessageBox::Yes});
    run(op, fromMenu);
    expectReceived(sent);
    QCOMPARE(boxes(watcher), seen);
    QCOMPARE(window_->is_connected(), connectedAfter);
    QCOMPARE(window_->comm_active(), 0);
    // After every operation the port must be released again.
    QVERIFY(sim_.isFree());
    if (op == Op::Upload)
        QCOMPARE(child<QLineEdit>("txt_field")->text(), QStringLiteral("hello"));
    if (op == Op::Download)
        QCOMPARE(sim_->slot(child<PickList>("Combo2")->itemValue()).text, sent.mid(3, sent[2]));
}

void DisplayOperationsTest::uploadFillsTheFieldWhateverTheStatus_data() {
    // clang-format off
    QTest::addColumn<char>("status");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<char>("padding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("seen");
    // The row expects these stored bytes to come back as the Cyrillic text, with "^A" left exactly
    // as typed.
    QTest::newRow("F is active") << 'F' << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2 ^A") << ' '
                                 << QStringLiteral("Привет ^A") << kRead;
    QTest::newRow("D is deleted") << 'D' << QByteArray("old text") << ' '
                                  << QStringLiteral("old text") << kReadDeleted;
    // A small 'f' reports the message as deleted, just as 'D' does; only 'F' gives the plain Read
    // box in these rows.
    QTest::newRow("small f is deleted too")
        << 'f' << QByteArray("x") << ' ' << QStringLiteral("x") << kReadDeleted;
    QTest::newRow("a full slot of 250")
        << 'F' << QByteArray(250, 'z') << ' ' << QString(250, QLatin1Char('z')) << kRead;
    // An empty slot still counts as a successful read and leaves the field empty.
    QTest::newRow("an empty slot") << 'F' << QByteArray() << ' ' << QString() << kRead;
    QTest::newRow("padded with NUL bytes")
        << 'F' << QByteArray("hi") << '\0' << QStringLiteral("hi") << kRead;
    // Its own trailing spaces cannot be told from the padding; everything before them stays
    // as it came, line feed and NUL included.
    QTest::newRow("inner bytes stay, trailing spaces go")
        << 'F' << QByteArray(" a\nb\0c  ", 9) << ' ' << QString::fromLatin1(" a\nb\0c", 6) << kRead;
    // clang-format on
}

void DisplayOperationsTest::uploadFillsTheFieldWhateverTheStatus() {
    QFETCH(char, status);
    QFETCH(QByteArray, stored);
    QFETCH(char, padding);
    QFETCH(QString, text);
    QFETCH(QString, seen);
    connectToDisplay();
    pickEntry(child<PickList>("Combo2"), QStringLiteral("7"));
    sim_->setSlot(7, {status, stored});
    // The display fills the rest of the slot with this byte, a space or NUL, which the upload must
    // strip.
    sim_->setPadding(padding);
    auto* field = child<QLineEdit>("txt_field");
    // The field starts out holding other text, so the test shows that an upload replaces it, even
    // with an empty text.
    QTest::keyClicks(field, QStringLiteral("replaced"));

    BoxWatcher watcher;
    run(Op::Upload);
    QCOMPARE(sim_->received(), QByteArray("R\x07"));
    QCOMPARE(boxes(watcher), QStringList{seen});
    // The display pads the stored text to 250 characters; the field takes it without them.
    QCOMPARE(field->text(), text);
    // The change handling ran: the counter shows the room left.
    QCOMPARE(child<QLabel>("lbl_count")->text(), QString::number(250 - text.size()));
}

void DisplayOperationsTest::failuresEndInTheirBoxesAndLeaveTheStateAlone_data() {
    // clang-format off
    QTest::addColumn<Op>("op");
    QTest::addColumn<Line>("line");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("seen");

    // Slot 1, length 3, "abc", and the same closing byte '&' as the slot-3 frame above.
    const QByteArray write("W\x01\x03"
                           "abc&",
                           7);
    const QByteArray read("R\x01", 2);
    const QByteArray del("D\x01", 2);
    const auto row = [](const char* name, Op op, Line line, const QByteArray& sent,
                        const QStringList& seen) {
        QTest::newRow(name) << op << line << sent << seen;
    };
    // Neither "OK" nor a small "o" passes as the Test reply, so Test reports the display as not
    // responding.
    row("test, OK", Op::Test, Line::SaysOK, "T", {kNotRespondingTest});
    row("test, o", Op::Test, Line::SaysSmallO, "T", {kNotRespondingTest});
    row("test, silent", Op::Test, Line::Silent, "T", {kNotRespondingTest});
    row("test, missing port", Op::Test, Line::Missing, "", {kNoSuchPort});
    row("test, held port", Op::Test, Line::Held, "", {kPortInUse});
    // A Test whose line hangs up, or that has no port in the list, shows no box at all.
    row("test, line hangs up", Op::Test, Line::HangsUp, "T", {});
    row("test, no port in the list", Op::Test, Line::NoPort, "", {});

    row("disconnect, missing port", Op::Disconnect, Line::Missing, "",
        {kAskDisconnect, kNoSuchPort});
    row("disconnect, held port", Op::Disconnect, Line::Held, "", {kAskDisconnect, kPortInUse});
    row("disconnect, no port in the list", Op::Disconnect, Line::NoPort, "", {kAskDisconnect});

    // "OK" is far too short to be a read reply, and 250 bytes are one short of the 251 a reply
    // needs, so both count as no answer.
    row("upload, OK is too short to read", Op::Upload, Line::SaysOK, read, {kNotResponding});
    row("upload, 250 bytes", Op::Upload, Line::ShortRead, read, {kNotResponding});
    row("upload, silent", Op::Upload, Line::Silent, read, {kNotResponding});
    row("upload, missing port", Op::Upload, Line::Missing, "", {kNoSuchPort});
    row("upload, held port", Op::Upload, Line::Held, "", {kPortInUse});
    // A hang-up during an upload gives the Not Read box, not Not Responding.
    row("upload, line hangs up", Op::Upload, Line::HangsUp, read, {kNotRead});
    row("upload, no port in the list", Op::Upload, Line::NoPort, "", {kNotRead});

    row("download, OK", Op::Download, Line::SaysOK, write, {kAskOverwrite, kNotSent});
    row("download, o", Op::Download, Line::SaysSmallO, write, {kAskOverwrite, kNotSent});
    // A silent display makes a download show two boxes, Not Responding and then Not Sent.
    row("download, silent", Op::Download, Line::Silent, write,
        {kAskOverwrite, kNotResponding, kNotSent});
    row("download, missing port", Op::Download, Line::Missing, "", {kAskOverwrite, kNoSuchPort});
    row("download, held port", Op::Download, Line::Held, "", {kAskOverwrite, kPortInUse});
    row("download, line hangs up", Op::Download, Line::HangsUp, write, {kAskOverwrite, kNotSent});
    row("download, no port in the list", Op::Download, Line::NoPort, "", {kAskOverwrite, kNotSent});

    row("delete, OK", Op::Delete, Line::SaysOK, del, {kAskDelete, kNotDeleted});
    row("delete, o", Op::Delete, Line::SaysSmallO, del, {kAskDelete, kNotDeleted});
    row("delete, silent", Op::Delete, Line::Silent, del, {kAskDelete, kNotResponding});
    row("delete, missing port", Op::Delete, Line::Missing, "", {kAskDelete, kNoSuchPort});
    row("delete, held port", Op::Delete, Line::Held, "", {kAskDelete, kPortInUse});
    row("delete, line hangs up", Op::Delete, Line::HangsUp, del, {kAskDelete, kNotDeleted});
    row("delete, no port in the list", Op::Delete, Line::NoPort, "", {kAskDelete, kNotDeleted});
    // clang-format on
}

void DisplayOperationsTest::failuresEndInTheirBoxesAndLeaveTheStateAlone() {
    QFETCH(Op, op);
    QFETCH(Line, line);
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, seen);
    // A server that serves another client takes the connection and drops it; Disconnect has
    // sent its frame and closed by then, so it cannot tell. The network tests show that case.
    const bool overNetwork = DisplayRig::overNetwork();
    if (overNetwork && line == Line::Held && op == Op::Disconnect)
        QSKIP("a Disconnect does not wait to see its connection dropped");

    // The watcher `startUp` collects the box that the start-up shows about the empty list, so that
    // box does not show up among the operation's boxes.
    if (line == Line::NoPort) {
        // An empty port list: the start-up reports it, and the window is then connected by
        // hand, since no test can connect without a port.
        BoxWatcher startUp;
        openWindow({});
        window_->MakeConnect();
    } else {
        connectToDisplay();
    }
    // A connection that is dropped must not be given up for lack of an answer first: the
    // time-out leaves room for the late hang-up of a connection, and for a busy server.
    const bool dropped = line == Line::HangsUp || line == Line::Held;
    // On the network a dropped connection needs one-second ticks, so the time-out comes only after
    // the drop; every other case uses 30 ms ticks.
    setTick(overNetwork && dropped ? 1000 : kFastTickMs);
    QTest::keyClicks(child<QLineEdit>("txt_field"), QStringLiteral("abc"));
    const QString fieldBefore = child<QLineEdit>("txt_field")->text();
    QVERIFY(sim_.prepare(line));
    // Raising the count to 100 first makes a frame that went out visible later as a count that was
    // restarted.
    tickUpTo(100);

    BoxWatcher watcher({QMessageBox::Yes});
    run(op);
    QCOMPARE(boxes(watcher), seen);
    expectReceived(sent);
    // A failed operation must leave the connection state, the exchange flag and the field exactly
    // as they were.
    QVERIFY(window_->is_connected());
    QCOMPARE(window_->comm_active(), 0);
    QCOMPARE(child<QLineEdit>("txt_field")->text(), fieldBefore);
    // Only a frame that went out restarts the count; on the network it goes out before the
    // server drops it.
    if (sent.isEmpty() && !(overNetwork && line == Line::Held))
        QVERIFY(window_->Timeout_Count() >= 100);
    // The held port is let go first, so that the check below can find the display free.
    if (line == Line::Held)
        sim_.release();
    // After a missing port or a hang-up, the display's freedom is not checked.
    if (line != Line::Missing && line != Line::HangsUp)
        QVERIFY(sim_.isFree());
}

// The window starts disconnected, since init does not connect, and a failed Test leaves it that
// way with the Read button still disabled.
void DisplayOperationsTest::failedTestWhileDisconnectedStaysDisconnected() {
    setTick(kFastTickMs);
    QVERIFY(sim_.prepare(Line::Silent));
    BoxWatcher watcher;
    run(Op::Test);
    QCOMPARE(boxes(watcher), QStringList{kNotRespondingTest});
    QVERIFY(!window_->is_connected());
    QVERIFY(!child<QPushButton>("cmd_Read")->isEnabled());
}

void DisplayOperationsTest::testHoldsThePortUntilItsBoxIsClosed() {
    bool busyWhileShown = false;
    bool portFreeWhileShown = true;
    QTimer answer;
    // Polls every millisecond for a visible modal box; the first time one shows, it records
    // whether the exchange is still busy and the port still held, then presses Ok.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        busyWhileShown = window_->comm_active() == 1;
        portFreeWhileShown = sim_.isFree(0);
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(1);
    run(Op::Test);
    QVERIFY(window_->is_connected());
    QVERIFY(busyWhileShown);
    // While the Connected box is up, the port stays open.
    QVERIFY(!portFreeWhileShown);
    QCOMPARE(window_->comm_active(), 0);
    QVERIFY(sim_.isFree());
}

void DisplayOperationsTest::deleteBoxNamesTheSlotChosenWhenItShows() {
    connectToDisplay();
    pickEntry(child<PickList>("Combo2"), QStringLiteral("2"));
    DisplayFaults late;
    late.replyDelayMs = 300;
    // The 300 ms delay keeps the delete frame waiting for its answer long enough for the slot to
    // be changed in the meantime.
    sim_->setFaults(late);
    // The user picks another slot while the display is still answering: once the frame is in,
    // not after a fixed time, which a slow machine could spend with the question still up.
    connect(
        &sim_.display(), &DisplaySimulator::frameHandled, this,
        [&] {
            // The slot is changed from the event loop once frameHandled has returned, and the
            // single-shot connection makes this happen only for the first frame.
            QTimer::singleShot(0, this,
                               [&] { pickEntry(child<PickList>("Combo2"), QStringLiteral("5")); });
        },
        Qt::SingleShotConnection);

    BoxWatcher watcher({QMessageBox::Yes});
    run(Op::Delete);
    expectReceived(QByteArray("D\x02", 2));
    // The frame went out for slot 2, but the box names slot 5, the slot picked when the box shows.
    QCOMPARE(boxes(watcher), (QStringList{kAskDelete, "information: Message 5 deleted!"}));
}

void DisplayOperationsTest::inUseEntryGoesAsAPortThatDoesNotExist() {
    DisplaySimulator other;
    QVERIFY(other.start());
    // A serial port opened on the other simulator's terminal keeps that port busy, so the window
    // lists it as in use.
    QSerialPort holder(other.terminalPath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    openWindow({other.path(), sim_.port()});
    auto* ports = child<PickList>("Combo1");
    // Ports are named COM1, COM2 and so on in the order of the list, so the other simulator's
    // path, given first, is COM1.
    QCOMPARE(ports->itemText(1), QStringLiteral("COM1(in use)"));
    pickEntry(ports, QStringLiteral("COM1(in use)"));

    BoxWatcher watcher;
    run(Op::Test);
    // Choosing the in-use entry is reported exactly like a port that does not exist, and neither
    // display receives a byte.
    QCOMPARE(boxes(watcher), QStringList{kNoSuchPort});
    QVERIFY(other.received().isEmpty());
    expectReceived({});
    QCOMPARE(window_->comm_active(), 0);
}

void DisplayOperationsTest::secondCommandDuringAWaitIsRefused_data() {
    // clang-format off
    QTest::addColumn<Op>("second");
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("connect/test") << Op::Test << false;
    QTest::newRow("disconnect") << Op::Disconnect << false;
    QTest::newRow("upload with Ctrl+U") << Op::Upload << true;
    QTest::newRow("download") << Op::Download << false;
    QTest::newRow("delete from the menu") << Op::Delete << true;
    // clang-format on
}

void DisplayOperationsTest::secondCommandDuringAWaitIsRefused() {
    QFETCH(Op, second);
    QFETCH(bool, fromMenu);
    connectToDisplay();
    QTest::keyClicks(child<QLineEdit>("txt_field"), QStringLiteral("abc"));
    DisplayFaults late;
    late.replyDelayMs = 300;
    sim_->setFaults(late);

    bool busyDuringWait = false;
    // At 100 ms, inside the 300 ms delay, the second command is pressed while the download is
    // still waiting; it must be refused with the Busy box and send nothing.
    QTimer::singleShot(100, this, [&] {
        busyDuringWait = window_->comm_active() == 1;
        run(second, fromMenu);
    });
    BoxWatcher watcher({QMessageBox::Yes});
    run(Op::Download);
    QVERIFY(busyDuringWait);
    QCOMPARE(boxes(watcher), (QStringList{kAskOverwrite, kBusy, kSent}));
    // Only the download's frame reaches the display; the refused command adds no byte.
    QCOMPARE(sim_->received(), QByteArray("W\x01\x03"
                                          "abc&",
                                          7));
    QVERIFY(window_->is_connected());
    QCOMPARE(window_->comm_active(), 0);
}

void DisplayOperationsTest::replyThatCameWhileABoxWasUpIsTaken_data() {
    // clang-format off
    QTest::addColumn<bool>("aboutBox");
    QTest::addColumn<bool>("displayAnswers");
    QTest::addColumn<QStringList>("seen");

    QTest::newRow("busy box of a second Upload, the reply comes") << false << true
        << QStringList{kBusy, kRead};
    QTest::newRow("About box, the reply comes") << true << true << QStringList{kRead};
    QTest::newRow("busy box of a second Upload, no reply") << false << false
        << QStringList{kBusy, kNotResponding};
    // clang-format on
}

void DisplayOperationsTest::replyThatCameWhileABoxWasUpIsTaken() {
    QFETCH(bool, aboutBox);
    QFETCH(bool, displayAnswers);
    QFETCH(QStringList, seen);
    connectToDisplay();
    // Ticks slow enough that the reply surely comes before the time-out, even on a busy machine.
    constexpr int kTickMs = 200;
    // The box stays open for 1200 ms, six ticks, which is long past the three-tick time-out, while
    // the reply comes after only 100 ms.
    constexpr int kHeldMs = 6 * kTickMs;
    setTick(kTickMs);
    sim_->setSlot(1, {'F', "stored"});
    DisplayFaults faults;
    faults.replyDelayMs = kTickMs / 2;
    faults.silent = !displayAnswers;
    sim_->setFaults(faults);

    // Once the frame is out, a box opens and stays open until the time-out has long passed; the
    // reply comes meanwhile. (A connection to a display on the network is made before the frame
    // goes out, while the exchange is busy already.)
    BoxWatcher watcher;
    QTimer waitStarted;
    waitStarted.setInterval(1);
    // Polled every millisecond; the box is opened only once the exchange is busy and the read
    // frame has arrived, and the poll stops itself then.
    connect(&waitStarted, &QTimer::timeout, this, [&] {
        if (window_->comm_active() != 1 || sim_->received().isEmpty())
            return;
        waitStarted.stop();
        if (aboutBox) {
            QTimer::singleShot(kHeldMs, this, [] {
                if (QWidget* about = QApplication::activeModalWidget())
                    about->close();
            });
            child<QAction>("mnuAbout")->trigger();
            return;
        }
        // The Busy box of the second Upload is kept open for kHeldMs, and the pending reply has to
        // be taken after it closes.
        watcher.holdNextBox(kHeldMs);
        run(Op::Upload);
    });
    waitStarted.start();
    run(Op::Upload);
    QCOMPARE(boxes(watcher), seen);
    QCOMPARE(sim_->received(), QByteArray("R\x01"));
    QCOMPARE(child<QLineEdit>("txt_field")->text(),
             displayAnswers ? QStringLiteral("stored") : QString());
    QCOMPARE(window_->comm_active(), 0);
    QVERIFY(sim_.isFree());
}

void DisplayOperationsTest::pointerShowsBusyOnlyWhileAnExchangeWaits() {
    connectToDisplay();
    QVERIFY(sim_.prepare(Line::Silent));
    setTick(kFastTickMs);
    bool busyWhileWaiting = false;
    bool busyOverABox = false;
    QTimer pointer;
    pointer.setInterval(2);
    // Sampled every 2 ms: a busy pointer counts towards busyOverABox when a modal box is up and
    // towards busyWhileWaiting otherwise.
    connect(&pointer, &QTimer::timeout, [&] {
        const QCursor* shown = QGuiApplication::overrideCursor();
        const bool busy = shown && shown->shape() == Qt::BusyCursor;
        (QApplication::activeModalWidget() ? busyOverABox : busyWhileWaiting) |= busy;
    });
    pointer.start();
    BoxWatcher watcher;
    run(Op::Upload);
    QCOMPARE(boxes(watcher), QStringList{kNotResponding});
    QVERIFY(busyWhileWaiting);
    QVERIFY(!busyOverABox);
    // No override cursor may remain once the operation has ended.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void DisplayOperationsTest::answeringNoSendsNothing_data() {
    // clang-format off
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("question");
    QTest::newRow("download") << Op::Download << kAskOverwrite;
    QTest::newRow("delete") << Op::Delete << kAskDelete;
    QTest::newRow("disconnect") << Op::Disconnect << kAskDisconnect;
    // clang-format on
}

void DisplayOperationsTest::answeringNoSendsNothing() {
    QFETCH(Op, op);
    QFETCH(QString, question);
    connectToDisplay();
    QTest::keyClicks(child<QLineEdit>("txt_field"), QStringLiteral("abc"));
    // A refused question sends nothing, so nothing restarts the count: it can only be the same or
    // higher afterwards.
    const qint16 ticks = window_->Timeout_Count();

    BoxWatcher watcher({QMessageBox::No});
    run(op);
    QCOMPARE(boxes(watcher), QStringList{question});
    // The question's default button is Yes even though the user answers No.
    QCOMPARE(watcher.seen().first().defaultButton, QMessageBox::Yes);
    expectReceived({});
    QVERIFY(window_->is_connected());
    QVERIFY(window_->Timeout_Count() >= ticks);
}

void DisplayOperationsTest::emptyFieldRefusesDownloadWithoutAsking() {
    connectToDisplay();
    BoxWatcher watcher({QMessageBox::Yes});
    run(Op::Download);
    // An empty field gives this warning and sends nothing, without asking the overwrite question
    // first.
    QCOMPARE(boxes(watcher), QStringList{QStringLiteral("warning: The text field is empty!")});
    expectReceived({});
}

void DisplayOperationsTest::closingWhileConnected_data() {
    // clang-format off
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<Line>("line");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("seen");
    // Yes sends 'I' to return the display before the window closes, No closes without sending
    // anything, and with the port gone the window shows No Such Port and still closes.
    QTest::newRow("yes sends the display back")
        << QMessageBox::Yes << Line::Answers << QByteArray("I") << QStringList{kExitQuestion};
    QTest::newRow("no sends nothing")
        << QMessageBox::No << Line::Answers << QByteArray() << QStringList{kExitQuestion};
    QTest::newRow("yes with the port gone still closes")
        << QMessageBox::Yes << Line::Missing << QByteArray()
        << QStringList{kExitQuestion, kNoSuchPort};
    // clang-format on
}

void DisplayOperationsTest::closingWhileConnected() {
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(Line, line);
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, seen);
    connectToDisplay();
    QVERIFY(sim_.prepare(line));

    BoxWatcher watcher({answer});
    // close() returning true means the window accepted the close.
    QVERIFY(window_->close());
    QCOMPARE(boxes(watcher), seen);
    expectReceived(sent);
    QVERIFY(!window_->isVisible());
    QCOMPARE(window_->comm_active(), 0);
}

void DisplayOperationsTest::closingDuringAWaitEndsTheExchange_data() {
    // clang-format off
    QTest::addColumn<bool>("connected");
    QTest::addColumn<Op>("op");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("seen");
    // While disconnected, closing asks nothing; while connected, the exit question follows, and
    // Yes adds 'I' after the pending frame.
    QTest::newRow("disconnected, during connect/test")
        << false << Op::Test << QMessageBox::Yes << QByteArray("T") << QStringList{};
    QTest::newRow("connected, during upload, agreeing to disconnect")
        << true << Op::Upload << QMessageBox::Yes << QByteArray("R\x01I", 3)
        << QStringList{kExitQuestion};
    QTest::newRow("connected, during delete, staying in PC mode")
        << true << Op::Delete << QMessageBox::No << QByteArray("D\x01", 2)
        << QStringList{kAskDelete, kExitQuestion};
    // clang-format on
}

void DisplayOperationsTest::closingDuringAWaitEndsTheExchange() {
    QFETCH(bool, connected);
    QFETCH(Op, op);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, seen);
    if (connected)
        connectToDisplay();
    DisplayFaults silent;
    silent.silent = true;
    sim_->setFaults(silent);

    QTimer::singleShot(100, this, [&] {
        // At 100 ms the silent display has not answered, so the exchange must still be waiting
        // when the window is closed.
        QCOMPARE(window_->comm_active(), 1);
        QVERIFY(window_->close());
    });
    // Questions of the operation are answered Yes, the exit question as the row says. With
    // the one-second tick a time-out would take seconds and show its box: none may come.
    BoxWatcher watcher(op == Op::Delete ? QList{QMessageBox::Yes, answer} : QList{answer});
    run(op);
    QCOMPARE(boxes(watcher), seen);
    expectReceived(sent);
    QVERIFY(!window_->isVisible());
    QCOMPARE(window_->comm_active(), 0);
    QVERIFY(sim_.isFree());
    // No top-level widget, including a box left behind, may still be visible.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
}

void DisplayOperationsTest::lostLineFailsOnceAndTheNextExchangeWorks() {
    connectToDisplay();
    sim_.hangUpInNextExchange(50);
    sim_->setSlot(1, {'F', QByteArrayLiteral("back")});

    BoxWatcher watcher;
    run(Op::Upload);
    QCOMPARE(boxes(watcher), QStringList{kNotRead});
    // Waits until the simulated display is back before anything else runs.
    QTRY_VERIFY(sim_->isUp());
    QTest::qWait(200); // a storm of errors would show as more boxes here
    // The lost line produced exactly one box.
    QCOMPARE(watcher.seen().size(), 1);

    watcher.clear();
    sim_->clearReceived();
    run(Op::Upload);
    QCOMPARE(boxes(watcher), QStringList{kRead});
    QCOMPARE(sim_->received(), QByteArray("R\x01"));
    QCOMPARE(child<QLineEdit>("txt_field")->text().trimmed(), QStringLiteral("back"));
}

void DisplayOperationsTest::tickCountStopsAtItsTopAndEveryWaitStartsFromZero() {
    // Direct ticks bring the count to one below the top; the 5 ms timer then supplies the last
    // tick, and after 50 ms more it must still be at the top and must not have wrapped.
    tickUpTo(std::numeric_limits<qint16>::max() - 1);
    setTick(5);
    QTRY_COMPARE(window_->Timeout_Count(), std::numeric_limits<qint16>::max());
    QTest::qWait(50);
    QCOMPARE(window_->Timeout_Count(), std::numeric_limits<qint16>::max());

    // With one-second ticks, the count after the Test can only be the few ticks since its frame
    // went out, which shows the Test started its wait from zero.
    setTick(1000);
    BoxWatcher watcher;
    run(Op::Test);
    QCOMPARE(boxes(watcher), QStringList{kConnected});
    QVERIFY(window_->Timeout_Count() >= 0 && window_->Timeout_Count() <= 2);
}

void DisplayOperationsTest::accessDeniedSaysWhoMayOpenTheDevice_data() {
    // clang-format off
    QTest::addColumn<Op>("op");
    QTest::addColumn<QStringList>("before");
    QTest::newRow("connect/test") << Op::Test << QStringList{};
    QTest::newRow("disconnect") << Op::Disconnect << QStringList{kAskDisconnect};
    QTest::newRow("upload") << Op::Upload << QStringList{};
    QTest::newRow("download") << Op::Download << QStringList{kAskOverwrite};
    QTest::newRow("delete") << Op::Delete << QStringList{kAskDelete};
    // clang-format on
}

void DisplayOperationsTest::accessDeniedSaysWhoMayOpenTheDevice() {
    if (::geteuid() == 0)
        QSKIP("root opens every device; this case runs again as an ordinary user");
    if (DisplayRig::overNetwork())
        QSKIP("an address has no device whose rights could be missing");
    QFETCH(Op, op);
    QFETCH(QStringList, before);
    // The device behind the link keeps only its owner's rights, and its owner has none. It is
    // the second port: the start-up reopens the first one, and would report it there.
    QVERIFY(QFile::setPermissions(sim_->terminalPath(), {}));
    DisplaySimulator first;
    QVERIFY(first.start());
    // The simulator under test is the second port, COM2; MakeConnect marks the window connected
    // without any exchange, since opening the port must fail.
    openWindow({first.path(), sim_->path()});
    pickEntry(child<PickList>("Combo1"), QStringLiteral("COM2"));
    window_->MakeConnect();
    QTest::keyClicks(child<QLineEdit>("txt_field"), QStringLiteral("abc"));
    // Its group may not use it either, so joining the group would not help.
    const QString owner = QFileInfo(sim_->terminalPath()).owner();
    QVERIFY(!owner.isEmpty());

    BoxWatcher watcher({QMessageBox::Yes});
    run(op);
    // The group has no rights either, so the advice names only the owner, followed by the path of
    // the device.
    QCOMPARE(boxes(watcher),
             before + QStringList{QStringLiteral("error: Access to the selected port is denied.\n"
                                                 "Only its owner, %1, may open the device %2: a "
                                                 "udev rule or the administrator can give you "
                                                 "access.")
                                      .arg(owner, sim_->path())});
    expectReceived({});
    QVERIFY(window_->is_connected());
    QCOMPARE(window_->comm_active(), 0);
}

void DisplayOperationsTest::closingDuringAWaitEndsTheProgram() {
    DisplayFaults silent;
    silent.silent = true;
    sim_->setFaults(silent);
    bool operationReturned = false;
    // As in the program: the window runs under the application's event loop, which ends when
    // the last window closes. Here the window closes in the middle of a wait.
    QTimer::singleShot(0, this, [&] {
        // The close is scheduled from inside the event loop, 100 ms after the operation begins
        // waiting on the silent display.
        QTimer::singleShot(100, this, [&] { window_->close(); });
        run(Op::Test);
        operationReturned = true;
    });
    BoxWatcher watcher;
    // The application's event loop runs the operation and ends with 0 once the closed window was
    // the last one; the operation must have returned by then without showing a box.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(operationReturned);
    QCOMPARE(boxes(watcher), QStringList{});
    QCOMPARE(window_->comm_active(), 0);
    QVERIFY(sim_.isFree());
}

LUMORA_TEST_MAIN(DisplayOperationsTest)
#include "tst_display_operations.moc"
