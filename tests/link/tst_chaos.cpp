// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"
#include "compose/code_page.h"
#include "display_simulator.h"
#include "link/ms_comm.h"
#include "link/protocol.h"
#include "support/box_watcher.h"
#include "support/display_commands.h"
#include "support/display_rig.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"
#include "support/user_actions.h"
#include "widgets/pick_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

using namespace lumora;

// A long random run of display commands while the simulated display misbehaves at random,
// on its serial line or, in the network variant, behind a serial server.
// LUMORA_CHAOS_OPERATIONS sets the length of the run, LUMORA_CHAOS_SEED replays one.
namespace {

enum class Fault { Behaves, LateWithin, LateBeyond, Garbage, Short, Silent, HangsUp, Count };
const std::array<const char*, int(Fault::Count)> kFaultNames{
    "behaves", "late within", "late beyond", "garbage", "short", "silent", "hangs up"};

// Three ticks make the time-out: 50 to 75 ms after the frame went out.
constexpr int kTickMs = 25;
constexpr int kDefaultOperations = 200;

// Characters of a message: Latin, Cyrillic, the caret and grave accent of the codes, digits.
const QString kAlphabet = QStringLiteral(
    "abcXYZ 019^^^```~!?.,АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№");

// The offscreen platform complains about every box it raises; thousands of commands would
// bury the run's own report under those lines.
QtMessageHandler testLibraryHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        testLibraryHandler(type, context, message);
}

int envNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Descriptors of this process, apart from font files the text rendering opens when it first
// meets a script.
int openDescriptors() {
    int count = 0;
    const QFileInfoList entries =
        QDir(QStringLiteral("/proc/self/fd"))
            .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = entry.symLinkTarget();
        if (!target.startsWith(QLatin1String("/usr/share/fonts")) &&
            !target.contains(QLatin1String("fontconfig")))
            ++count;
    }
    return count;
}

} // namespace

class ChaosTest : public QObject {
    Q_OBJECT
private slots:
    void randomOperationsKeepTheLinkSoundAndTheSlotsTrue();

private:
    template <typename T = QWidget> T* child(const char* name) const {
        return window_.child<T>(name);
    }
    Op pickOperation();
    QString randomText();
    DisplayFaults pickFaults(Fault fault, Op op, int textLength);
    void checkAfter(Op op, Fault fault, bool simWasUp, const BoxWatcher& watcher);

    QRandomGenerator rng_;
    DisplayRig sim_;
    MainWindowFixture window_;
    QLineEdit* field_ = nullptr;

    // What the display holds after each write it acknowledged, by slot code.
    QMap<int, QByteArray> stored_;
    // The operation under way: its slot code, the field's bytes when Download started, and
    // whether the display stored them and what it answered a read with.
    int slotCode_ = 1;
    QByteArray fieldBytes_;
    bool storedNow_ = false;
    std::optional<QByteArray> readReply_;
    bool waitForComeBackCall_ = false;
    std::optional<int> ourDescriptors_;
    QString failure_;
    // What the display made of the frames of the last two commands, for a failure's report.
    QStringList frameLog_;
};

Op ChaosTest::pickOperation() {
    if (!window_->is_connected())
        return Op::Test;
    // Weighted towards the commands that move messages.
    static const std::array<Op, 8> weighted{Op::Test,     Op::Disconnect, Op::Upload,   Op::Upload,
                                            Op::Download, Op::Download,   Op::Download, Op::Delete};
    return weighted[rng_.bounded(int(weighted.size()))];
}

QString ChaosTest::randomText() {
    // Empty now and then, full or overfull now and then, short most of the time.
    const int kind = rng_.bounded(10);
    int length = 0;
    if (kind == 0)
        length = 0;
    else if (kind == 1)
        length = 250 + rng_.bounded(20);
    else
        length = 1 + rng_.bounded(kind < 4 ? 250 : 30);
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(kAlphabet.at(rng_.bounded(kAlphabet.size())));
    return text;
}

DisplayFaults ChaosTest::pickFaults(Fault fault, Op op, int textLength) {
    DisplayFaults faults;
    switch (fault) {
    case Fault::Behaves:
    case Fault::Count:
        break;
    case Fault::LateWithin:
        faults.replyDelayMs = 1 + rng_.bounded(kTickMs / 2);
        break;
    case Fault::LateBeyond:
        faults.replyDelayMs = 4 * kTickMs + rng_.bounded(4 * kTickMs);
        break;
    case Fault::Garbage: {
        switch (rng_.bounded(5)) {
        case 0:
            faults.fixedReply = QByteArray("OK");
            break;
        case 1:
            faults.fixedReply = QByteArray("o");
            break;
        case 2:
            faults.fixedReply = QByteArray("O") + QByteArray(1 + rng_.bounded(5), 'O');
            break;
        default: {
            // Junk of a few bytes, or long enough to pass for a read reply.
            QByteArray junk(rng_.bounded(2) ? 1 + rng_.bounded(8) : 251 + rng_.bounded(150), 0);
            for (char& byte : junk)
                byte = char(rng_.bounded(256));
            faults.fixedReply = junk;
        }
        }
        break;
    }
    case Fault::Short:
        faults.shortRead = true;
        break;
    case Fault::Silent:
        faults.silent = true;
        break;
    case Fault::HangsUp: {
        const int frameLength = op == Op::Download ? 4 + textLength : op == Op::Test ? 1 : 2;
        faults.hangUpAfterBytes = rng_.bounded(frameLength + 1);
        // Back on its own soon, or only when the user plugs it in again before a later command.
        faults.comeBackAfterMs = rng_.bounded(3) ? rng_.bounded(2 * kTickMs) : -1;
        break;
    }
    }
    return faults;
}

void ChaosTest::randomOperationsKeepTheLinkSoundAndTheSlotsTrue() {
    const int operations = envNumber("LUMORA_CHAOS_OPERATIONS", kDefaultOperations);
    const quint32 seed =
        quint32(envNumber("LUMORA_CHAOS_SEED", int(QRandomGenerator::global()->generate() >> 1)));
    qInfo("chaos run: %d operations, seed %u (LUMORA_CHAOS_SEED=%u replays it)", operations, seed,
          seed);
    rng_.seed(seed);
    testLibraryHandler = qInstallMessageHandler(quietOffscreen);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(testLibraryHandler); });

    QVERIFY2(sim_.start(), qPrintable(sim_.errorString()));
    // An unplugged display takes its path with it. Its terminal's number is free for the next
    // terminal opened on the machine, perhaps by a test running beside this one, and a link
    // left behind would lead the program to that one.
    connect(&sim_.display(), &DisplaySimulator::hungUp, this,
            [this] { QFile::remove(sim_->path()); });
    connect(&sim_.display(), &DisplaySimulator::frameHandled, this,
            [this](const QByteArray& frame, const QByteArray& reply, const QString& note) {
                frameLog_.append(QStringLiteral("[%1] -> [%2] %3")
                                     .arg(QString::fromLatin1(frame.left(8).toHex(' ')),
                                          QString::fromLatin1(reply.left(8).toHex(' ')), note));
                if (frame.startsWith('R'))
                    readReply_ = reply;
                if (!frame.startsWith('W') || !note.startsWith(QLatin1String("slot ")))
                    return;
                const int code = quint8(frame.at(1));
                const QByteArray text = frame.mid(3, quint8(frame.at(2)));
                stored_[code] = text;
                storedNow_ = true;
                if (code != slotCode_ || text != fieldBytes_)
                    failure_ = QStringLiteral("the display stored %1 in slot %2, but the field "
                                              "held %3 for slot %4")
                                   .arg(QString::fromLatin1(text.toHex()))
                                   .arg(code)
                                   .arg(QString::fromLatin1(fieldBytes_.toHex()))
                                   .arg(slotCode_);
            });

    qputenv("LUMORA_PORTS", sim_.port().toLocal8Bit());
    window_.open();
    child<QTimer>("Timer1")->setInterval(kTickMs);
    field_ = child<QLineEdit>("txt_field");

    std::array<int, int(Fault::Count)> faultCounts{};
    std::array<int, 5> opCounts{};
    QMap<QString, int> boxCounts;
    int survived = 0;
    for (int i = 0; i < operations; ++i) {
        const Op op = pickOperation();
        const int slot = 1 + rng_.bounded(10);
        pickEntry(child<PickList>("Combo2"), QString::number(slot));
        if (rng_.bounded(2))
            field_->setText(randomText());
        QVERIFY2(field_->text().size() <= 250, qPrintable(QString::number(field_->text().size())));

        if (!sim_->isUp() && waitForComeBackCall_ && rng_.bounded(4) != 0) {
            QVERIFY(sim_->comeBack());
            waitForComeBackCall_ = false;
        }
        const Fault fault = Fault(rng_.bounded(int(Fault::Count)));
        const DisplayFaults faults = pickFaults(fault, op, int(field_->text().size()));
        sim_->setFaults(faults);
        waitForComeBackCall_ = waitForComeBackCall_ || faults.comeBackAfterMs < 0;
        ++faultCounts[int(fault)];
        ++opCounts[int(op)];

        slotCode_ = slot % 10;
        fieldBytes_ = encodeMessage(field_->text());
        storedNow_ = false;
        readReply_.reset();
        frameLog_.append(QStringLiteral("-- %1, display %2")
                             .arg(kOperationNames[int(op)], kFaultNames[int(fault)]));
        while (frameLog_.size() > 12)
            frameLog_.removeFirst();
        const bool simWasUp = sim_->isUp();

        BoxWatcher watcher({QMessageBox::Yes, QMessageBox::Yes});
        // Now and then the user presses another command while this one waits for the display.
        // The press belongs to this command alone: its timer goes with it.
        bool pressedDuringWait = false;
        QTimer press;
        press.setSingleShot(true);
        auto* other =
            child<QPushButton>(kOperationButtons[rng_.bounded(int(kOperationButtons.size()))]);
        connect(&press, &QTimer::timeout, this, [this, other, &pressedDuringWait] {
            if (window_->comm_active() == 1 && other->isEnabled()) {
                pressedDuringWait = true;
                QTest::mouseClick(other, Qt::LeftButton);
            }
        });
        if (rng_.bounded(6) == 0)
            press.start(rng_.bounded(2 * kTickMs));
        QTest::mouseClick(child<QPushButton>(kOperationButtons[int(op)]), Qt::LeftButton);
        if (pressedDuringWait)
            QVERIFY2(watcher.texts().contains(boxtext::kBusy),
                     qPrintable(watcher.texts().join(QStringLiteral(" | "))));
        checkAfter(op, fault, simWasUp, watcher);
        if (QTest::currentTestFailed() || !failure_.isEmpty()) {
            qWarning("operation %d of seed %u: %s with the display %s, boxes: %s", i, seed,
                     kOperationNames[int(op)], kFaultNames[int(fault)],
                     qPrintable(watcher.texts().join(QStringLiteral(" | "))));
            qWarning("the display's view:\n%s", qPrintable(frameLog_.join(QLatin1Char('\n'))));
            QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
            return;
        }
        for (const SeenBox& box : watcher.seen())
            ++boxCounts[box.text.section(QLatin1Char('\n'), 0, 0)];
        ++survived;

        // The display is put back into PC mode from its own menu once it has taken the frame
        // that sent it to normal mode, and a late answer is let through before the next command
        // so that it is not taken for that command's reply.
        // The frame may never have reached it: the port was missing or the line hung up.
        if (op == Op::Disconnect)
            static_cast<void>(QTest::qWaitFor([this] { return !sim_->pcMode(); }, 20 * kTickMs));
        sim_->setPcMode(true);
        if (faults.replyDelayMs > 0)
            QTest::qWait(faults.replyDelayMs + kTickMs);
    }

    QStringList ops, faultList, boxList;
    for (std::size_t k = 0; k < opCounts.size(); ++k)
        ops.append(QStringLiteral("%1 %2").arg(kOperationNames[k]).arg(opCounts[k]));
    for (std::size_t k = 0; k < faultCounts.size(); ++k)
        faultList.append(QStringLiteral("%1 %2").arg(kFaultNames[k]).arg(faultCounts[k]));
    for (auto it = boxCounts.cbegin(); it != boxCounts.cend(); ++it)
        boxList.append(QStringLiteral("\"%1\" %2").arg(it.key()).arg(it.value()));
    qInfo("chaos run survived %d operations (seed %u): %s; faults: %s; boxes: %s", survived, seed,
          qPrintable(ops.join(QStringLiteral(", "))),
          qPrintable(faultList.join(QStringLiteral(", "))),
          qPrintable(boxList.join(QStringLiteral(", "))));
    window_.close();
    sim_.stop();
}

void ChaosTest::checkAfter(Op op, Fault fault, bool simWasUp, const BoxWatcher& watcher) {
    QCOMPARE(window_->comm_active(), 0);
    QVERIFY(!window_->findChild<MSComm*>()->PortOpen());
    QVERIFY(field_->text().size() <= 250);

    QStringList outcomes;
    for (const SeenBox& box : watcher.seen()) {
        QCOMPARE(box.title, boxtext::kTitle);
        if (box.icon != QMessageBox::Question && box.text != boxtext::kBusy)
            outcomes.append(box.text);
    }
    QVERIFY2(outcomes.size() <= 2, qPrintable(outcomes.join(QStringLiteral(" | "))));

    if (sim_->isUp() && QFileInfo::exists(sim_->path()))
        QVERIFY(sim_.isFree());
    // The rest are ours, counted first after one command has shown its boxes. What the display
    // holds is asked first: that waits for its server to let go of a client.
    const int theDisplays = sim_.descriptorsHeld();
    const int ours = openDescriptors() - theDisplays;
    if (!ourDescriptors_)
        ourDescriptors_ = ours;
    QCOMPARE(ours, *ourDescriptors_);

    // Every slot holds what the display last acknowledged, and a write reported as sent is
    // the field's text in the chosen slot.
    for (auto it = stored_.cbegin(); it != stored_.cend(); ++it)
        QCOMPARE(sim_->slot(it.key()).text.toHex(), it.value().toHex());
    if (outcomes.contains(boxtext::kSent)) {
        QVERIFY(storedNow_);
        QCOMPARE(sim_->slot(slotCode_).text.toHex(), fieldBytes_.toHex());
    }
    if (outcomes.contains(boxtext::kRead) || outcomes.contains(boxtext::kReadDeleted)) {
        QVERIFY(readReply_.has_value());
        QCOMPARE(field_->text(), withoutPadding(decodeMessage(readReply_->mid(1)).left(250)));
    }

    // A display that behaves gets every command through.
    if (fault != Fault::Behaves || !simWasUp)
        return;
    QStringList expected;
    switch (op) {
    case Op::Test:
        QVERIFY(window_->is_connected());
        expected = {boxtext::kConnected};
        break;
    case Op::Disconnect:
        QVERIFY(!window_->is_connected());
        break;
    case Op::Upload:
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(outcomes.first() == boxtext::kRead || outcomes.first() == boxtext::kReadDeleted);
        return;
    case Op::Download:
        expected = {fieldBytes_.isEmpty() ? boxtext::kFieldEmpty : boxtext::kSent};
        break;
    case Op::Delete:
        expected = {QStringLiteral("Message %1 deleted!").arg(slotCode_)};
        break;
    }
    QCOMPARE(outcomes, expected);
}

LUMORA_TEST_MAIN(ChaosTest)
#include "tst_chaos.moc"
