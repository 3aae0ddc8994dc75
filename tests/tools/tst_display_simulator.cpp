// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_simulator.h"
#include "link/ms_comm.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace lumora;

// Lets a DisplayFaults value be a column of a data table and be taken out again by QFETCH.
Q_DECLARE_METATYPE(lumora::DisplayFaults)

namespace {

// A read reply is 251 bytes: the slot's status, its text, then the padding byte to fill the rest.
// For example, "Fabc" gets 247 spaces after it.
QByteArray padded(const QByteArray& reply, char padding = ' ') {
    return reply + QByteArray(251 - reply.size(), padding);
}

// Builds a Write frame: 'W', the slot code, the text length as one byte, the text, then the sum of
// the text bytes modulo 256. For "xyz" the sum is 120+121+122 = 363 = 0x16b, kept as 0x6b, which
// matches the hand-made frame in the table.
QByteArray writeFrame(char code, const QByteArray& text) {
    quint8 sum = 0;
    for (char byte : text)
        sum = quint8(sum + quint8(byte));
    return QByteArray("W") + code + char(text.size()) + text + char(sum);
}

// Only fixedReply is set; every other fault keeps its default-constructed value.
DisplayFaults fixedReply(const QByteArray& reply) {
    DisplayFaults faults;
    faults.fixedReply = reply;
    return faults;
}

} // namespace

// Drives a DisplaySimulator through an MSComm, as the program would, and runs the standalone
// simulator program through QProcess for its link, TCP and command-line behaviour.
class DisplaySimulatorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void answersEachFrame_data();
    void answersEachFrame();
    void readRepliesArePaddedWithTheChosenByte();
    void normalModeIgnoresFramesUntilPcMode();
    void framesArrivingInPiecesAreJoined();
    void unfinishedFrameIsDroppedAndBytesStartingNoFrameSkipped();
    void faultsChangeTheReplies_data();
    void faultsChangeTheReplies();
    void lateReplyComesAfterTheDelay();
    void pacedReplyTakesTheTimeOfA9600BaudLine();
    void hangsUpAfterSomeBytesAndComesBackBehindTheSamePath();
    void attachesToAnExistingSerialDevice();
    void stateFileKeepsTheSlotsAcrossRestarts();
    void damagedStateFileIsRefused();
    void programServesThePortAndReturnsToPcModeOnEnter();
    void programOffersTheDisplayOverTcpToOneClientAtATime();
    void programHoldsABurstBackAndStartsEachClientAfresh();
    void programRefusesBadOptionsInPlainWords_data();
    void programRefusesBadOptionsInPlainWords();
    void theConsoleStaysEnglishInRussian();

private:
    // Sends the frame and takes what comes back within waitMs (less once `length` bytes are
    // there).
    QByteArray exchange(const QByteArray& frame, int length = 1, int waitMs = 1000);

    std::unique_ptr<DisplaySimulator> display_;
    std::unique_ptr<MSComm> comm_;
};

// A fresh simulator for each test, so no slot, mode or fault carries over from the test before.
void DisplaySimulatorTest::init() {
    display_ = std::make_unique<DisplaySimulator>();
    QVERIFY2(display_->start(), qPrintable(display_->errorString()));
    // Slot 3 is active with "abc" and slot 0 is deleted with "ten"; the table rows below compare
    // against these two.
    display_->setSlot(3, {'F', "abc"});
    display_->setSlot(0, {'D', "ten"});
    // The comm's port list holds only the simulator's path, and it is opened at once, so each test
    // can start exchanging right away.
    comm_ = std::make_unique<MSComm>(PortDirectory({{display_->path(), {}}}), nullptr);
    comm_->setPortOpen(true);
}

void DisplaySimulatorTest::cleanup() {
    // The comm goes first, so the client end is closed before the simulator it talks to is
    // destroyed.
    comm_.reset();
    display_.reset();
}

QByteArray DisplaySimulatorTest::exchange(const QByteArray& frame, int length, int waitMs) {
    comm_->Output(frame);
    QElapsedTimer clock;
    clock.start();
    // Polls every 5 ms until `length` bytes are buffered or waitMs has passed. A silent display
    // therefore costs the full wait.
    while (comm_->InBufferCount() < length && clock.elapsed() < waitMs)
        QTest::qWait(5);
    QTest::qWait(20); // anything the display sends beyond what was expected
    // Takes everything buffered, so an extra byte shows as a mismatch here instead of leaking into
    // the next exchange.
    return comm_->Input();
}

void DisplaySimulatorTest::answersEachFrame_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<char>("status");
    QTest::addColumn<QByteArray>("text");

    // Bytes 6 to 255, one of each, so that a full 250-byte text exercises almost every byte value
    // and the checksum's wraparound.
    QByteArray everyValue;
    for (int value = 0; value < 250; ++value)
        everyValue.append(char(value + 6));

    QTest::newRow("test") << QByteArray("T") << QByteArray("O") << 3 << 'F' << QByteArray("abc");
    // The checksum 0x6b is the low byte of 'x'+'y'+'z'.
    QTest::newRow("write slot 3") << QByteArray("W\x03\x03xyz\x6b", 7) << QByteArray("O") << 3
                                  << 'F' << QByteArray("xyz");
    QTest::newRow("write over a deleted slot")
        << writeFrame(0, "new") << QByteArray("O") << 0 << 'F' << QByteArray("new");
    // The length byte is 0, and the checksum of no bytes is 0 as well.
    QTest::newRow("write an empty text")
        << QByteArray("W\x05\x00\x00", 4) << QByteArray("O") << 5 << 'F' << QByteArray();
    QTest::newRow("write 250 bytes of all values")
        << writeFrame(7, everyValue) << QByteArray("O") << 7 << 'F' << everyValue;
    // With a checksum of 0 the frame is refused with E, and slot 3 keeps "abc".
    QTest::newRow("wrong checksum")
        << QByteArray("W\x03\x03xyz\x00", 7) << QByteArray("E") << 3 << 'F' << QByteArray("abc");
    // Length 0xFB is 251, one above the longest text, so the frame is refused before any text
    // arrives.
    QTest::newRow("length over 250")
        << QByteArray("W\x03\xFB") << QByteArray("E") << 3 << 'F' << QByteArray("abc");
    // Code 10 is refused, while the rows here accept codes 0, 3, 5 and 7.
    QTest::newRow("write slot code 10")
        << writeFrame(10, "a") << QByteArray("E") << 3 << 'F' << QByteArray("abc");
    QTest::newRow("read an active slot")
        << QByteArray("R\x03") << padded("Fabc") << 3 << 'F' << QByteArray("abc");
    // A deleted slot can still be read; its reply starts with status D.
    QTest::newRow("read slot code 0, deleted")
        << QByteArray("R\x00", 2) << padded("Dten") << 0 << 'D' << QByteArray("ten");
    QTest::newRow("read slot code 10")
        << QByteArray("R\x0A") << QByteArray("E") << 3 << 'F' << QByteArray("abc");
    // Delete only changes the status to D; the text stays for a later read.
    QTest::newRow("delete keeps the text")
        << QByteArray("D\x03") << QByteArray("O") << 3 << 'D' << QByteArray("abc");
    QTest::newRow("delete slot code 10")
        << QByteArray("D\x0A") << QByteArray("E") << 3 << 'F' << QByteArray("abc");
    // clang-format on
}

// Besides the reply, checks that the simulator recorded exactly the frame sent, what the slot
// holds afterwards, and that PC mode survives every frame in the table.
void DisplaySimulatorTest::answersEachFrame() {
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    QFETCH(char, status);
    QFETCH(QByteArray, text);

    // Waits for as many bytes as the expected reply. Without this, a 251-byte read would be cut at
    // the first byte.
    QCOMPARE(exchange(frame, int(reply.size())), reply);
    QCOMPARE(display_->received(), frame);
    QCOMPARE(display_->slot(code).status, status);
    QCOMPARE(display_->slot(code).text, text);
    QVERIFY(display_->pcMode());
}

void DisplaySimulatorTest::readRepliesArePaddedWithTheChosenByte() {
    // Only the padding changes; status and text come first as before.
    display_->setPadding('\0');
    QCOMPARE(exchange("R\x03", 251), padded("Fabc", '\0'));
}

void DisplaySimulatorTest::normalModeIgnoresFramesUntilPcMode() {
    QCOMPARE(exchange("I", 1, 200), QByteArray());
    QVERIFY(!display_->pcMode());
    QCOMPARE(exchange("T", 1, 200), QByteArray());
    // In normal mode a Write is ignored too, and slot 3 keeps "abc".
    QCOMPARE(exchange(writeFrame(3, "xyz"), 1, 200), QByteArray());
    QCOMPARE(display_->slot(3).text, QByteArray("abc"));

    // Switching PC mode back on is the only thing here that makes it answer again.
    display_->setPcMode(true);
    QCOMPARE(exchange("T"), QByteArray("O"));
}

void DisplaySimulatorTest::framesArrivingInPiecesAreJoined() {
    const QByteArray frame = writeFrame(3, "xyz");
    // The first two bytes ('W' and the slot code) are left waiting 100 ms before the rest. The
    // next test shows an unfinished frame dropped after 700 ms, so the limit lies between the two.
    comm_->Output(frame.left(2));
    QTest::qWait(100);
    QCOMPARE(exchange(frame.mid(2)), QByteArray("O"));
    QCOMPARE(display_->slot(3).text, QByteArray("xyz"));
}

void DisplaySimulatorTest::unfinishedFrameIsDroppedAndBytesStartingNoFrameSkipped() {
    // A lone R waits for its slot code until it is dropped. After that, 'x' and 'z' start no frame
    // and are skipped, and only the 'T' gets an answer.
    comm_->Output("R");
    QTest::qWait(700);
    // Had the "R" waited on, the "T" would have been taken for its slot code.
    QCOMPARE(exchange("xzT"), QByteArray("O"));
}

void DisplaySimulatorTest::faultsChangeTheReplies_data() {
    // clang-format off
    QTest::addColumn<DisplayFaults>("faults");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("reply");

    DisplayFaults shortRead;
    shortRead.shortRead = true;
    DisplayFaults silent;
    silent.silent = true;

    QTest::newRow("fixed reply to a test")
        << fixedReply("OK") << QByteArray("T") << QByteArray("OK");
    // Even a read, normally 251 bytes, gets just the one fixed byte.
    QTest::newRow("fixed reply to a read")
        << fixedReply("\xFF") << QByteArray("R\x03") << QByteArray("\xFF");
    // The read reply comes one byte short: 250 of the 251.
    QTest::newRow("short read") << shortRead << QByteArray("R\x03") << padded("Fabc").left(250);
    // A Test reply is one byte and is left as it is.
    QTest::newRow("short read spares a test") << shortRead << QByteArray("T") << QByteArray("O");
    QTest::newRow("silent") << silent << QByteArray("T") << QByteArray();
    QTest::newRow("silent on a read") << silent << QByteArray("R\x03") << QByteArray();
    // clang-format on
}

void DisplaySimulatorTest::faultsChangeTheReplies() {
    QFETCH(DisplayFaults, faults);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, reply);
    display_->setFaults(faults);
    // Waits for 251 bytes at most 300 ms, so a short or empty reply returns after the timeout,
    // while a full read returns as soon as it is complete.
    QCOMPARE(exchange(frame, 251, 300), reply);
}

void DisplaySimulatorTest::lateReplyComesAfterTheDelay() {
    DisplayFaults faults;
    faults.replyDelayMs = 300;
    display_->setFaults(faults);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(exchange("T"), QByteArray("O"));
    // The 300 ms delay is below exchange's 1000 ms wait, so the reply still arrives and is
    // compared.
    QVERIFY(clock.elapsed() >= 300);
}

void DisplaySimulatorTest::pacedReplyTakesTheTimeOfA9600BaudLine() {
    DisplayFaults faults;
    faults.paced = true;
    display_->setFaults(faults);
    QElapsedTimer clock;
    clock.start();
    // Waits for all 251 bytes, so the clock covers the whole paced reply.
    QCOMPARE(exchange("R\x03", 251), padded("Fabc"));
    // 251 bytes at 960 bytes a second: about a quarter of a second, never less.
    QVERIFY(clock.elapsed() >= 250);
}

void DisplaySimulatorTest::hangsUpAfterSomeBytesAndComesBackBehindTheSamePath() {
    DisplayFaults faults;
    // After the first Test and its O, the next bytes trigger the hang-up, and the simulator
    // returns 100 ms later.
    faults.hangUpAfterBytes = 2;
    faults.comeBackAfterMs = 100;
    display_->setFaults(faults);
    QSignalSpy lost(comm_.get(), &MSComm::lineLost);
    QSignalSpy back(display_.get(), &DisplaySimulator::cameBack);

    QCOMPARE(exchange("T"), QByteArray("O"));
    comm_->Output("T");
    // The comm notices the line is gone and reports it once, while the simulator is down.
    QTRY_COMPARE(lost.count(), 1);
    QVERIFY(!display_->isUp());
    QTRY_COMPARE(back.count(), 1);

    // The path is again a link to the new terminal, so the same port name reaches the display once
    // more.
    QCOMPARE(QFileInfo(display_->path()).symLinkTarget(), display_->terminalPath());
    // Reopens the port by the same path and checks it is answered as before.
    comm_->setPortOpen(true);
    QCOMPARE(exchange("T"), QByteArray("O"));
}

void DisplaySimulatorTest::attachesToAnExistingSerialDevice() {
    // A pseudo-terminal stands for the device; the test plays the program on its far end.
    const int far = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // grantpt and unlockpt must succeed before the far end's name can be opened by the simulator.
    QVERIFY(far >= 0 && ::grantpt(far) == 0 && ::unlockpt(far) == 0);
    const QString device = QString::fromLocal8Bit(::ptsname(far));
    {
        DisplaySimulator attached;
        QVERIFY2(attached.attach(device), qPrintable(attached.errorString()));
        QCOMPARE(attached.path(), device);
        QCOMPARE(::write(far, "T", 1), 1);
        QByteArray reply;
        // The far end is non-blocking, so the read loop stops when nothing is waiting and each
        // retry returns. The test passes only once exactly "O" has arrived.
        QTRY_VERIFY([&] {
            char byte = 0;
            while (::read(far, &byte, 1) == 1)
                reply.append(byte);
            return reply == "O";
        }());
    }
    ::close(far);
}

void DisplaySimulatorTest::stateFileKeepsTheSlotsAcrossRestarts() {
    QTemporaryDir dir;
    const QString file = dir.filePath("slots.json");
    // The file is set on the running simulator, and the Write and Delete after it are stored
    // there.
    QVERIFY(display_->setStateFile(file));
    // Bytes 0xE0 and 0xFF, outside ASCII, must come back unchanged from the JSON file.
    QCOMPARE(exchange(writeFrame(4, "kept \xE0\xFF")), QByteArray("O"));
    QCOMPARE(exchange("D\x04"), QByteArray("O"));

    // A new simulator reading the same file finds slot 4 deleted with its text kept, and slot 3 as
    // init left it.
    DisplaySimulator restarted;
    QVERIFY(restarted.setStateFile(file));
    QCOMPARE(restarted.slot(4).status, 'D');
    QCOMPARE(restarted.slot(4).text, QByteArray("kept \xE0\xFF"));
    QCOMPARE(restarted.slot(3).text, QByteArray("abc"));
}

void DisplaySimulatorTest::damagedStateFileIsRefused() {
    QTemporaryDir dir;
    const QString file = dir.filePath("slots.json");
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Valid JSON, but the slots are plain numbers. The refusal must name the file.
    damaged.write("{\"slots\": [1, 2]}");
    damaged.close();

    DisplaySimulator display;
    QVERIFY(!display.setStateFile(file));
    QVERIFY(display.errorString().contains(file));
}

void DisplaySimulatorTest::programServesThePortAndReturnsToPcModeOnEnter() {
    QTemporaryDir dir;
    const QString link = dir.filePath("display");
    QProcess program;
    QByteArray printed;
    connect(&program, &QProcess::readyReadStandardOutput, this,
            [&] { printed += program.readAllStandardOutput(); });
    // With --link the program puts a link at that path and prints the line that starts the program
    // against it; the test waits for that line.
    program.start(DISPLAY_SIM_PROGRAM, {"--link", link});
    QTRY_VERIFY(
        printed.contains(QStringLiteral("LUMORA_PORTS=%1 lumora\n").arg(link).toLocal8Bit()));

    // A new comm at the link replaces the one made by init.
    comm_ = std::make_unique<MSComm>(PortDirectory({{link, {}}}), nullptr);
    comm_->setPortOpen(true);
    QCOMPARE(exchange("T"), QByteArray("O"));
    QCOMPARE(exchange("I", 1, 200), QByteArray());
    QCOMPARE(exchange("T", 1, 200), QByteArray());
    // Enter on the program's standard input puts the display back in PC mode, which it reports.
    program.write("\n");
    QTRY_VERIFY(printed.contains("Display in PC mode."));
    QCOMPARE(exchange("T"), QByteArray("O"));

    comm_.reset();
    // Terminating must end the program normally and remove the link it made.
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(!QFileInfo(link).isSymLink());
}

void DisplaySimulatorTest::programOffersTheDisplayOverTcpToOneClientAtATime() {
    QProcess program;
    QByteArray printed;
    connect(&program, &QProcess::readyReadStandardOutput, this,
            [&] { printed += program.readAllStandardOutput(); });
    // Port 0 lets the system choose a free one. The program prints it, and the test reads it back
    // from that line.
    program.start(DISPLAY_SIM_PROGRAM, {"--tcp", "0"});
    const QRegularExpression started("LUMORA_PORTS=(tcp://127\\.0\\.0\\.1:(\\d+)) lumora\n");
    QTRY_VERIFY(started.match(QString::fromLocal8Bit(printed)).hasMatch());
    const QRegularExpressionMatch address = started.match(QString::fromLocal8Bit(printed));

    comm_ = std::make_unique<MSComm>(PortDirectory({{address.captured(1), {}}}), nullptr);
    comm_->setPortOpen(true);
    // The program's own display holds slot 3 active and empty, so the reply is F and 250 padding
    // bytes.
    QCOMPARE(exchange("R\x03", 251), padded("F"));

    // A second client is taken and dropped at once.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, address.captured(2).toUShort());
    QVERIFY(second.waitForConnected(5000));
    QTRY_COMPARE(second.state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(printed.contains("Client dropped: another client is connected."));
    // The first client is still served after the second was dropped.
    QCOMPARE(exchange("T"), QByteArray("O"));

    // Once the first has left, the next one is served.
    comm_->setPortOpen(false);
    comm_->setPortOpen(true);
    QCOMPARE(exchange("T"), QByteArray("O"));

    comm_.reset();
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

void DisplaySimulatorTest::programHoldsABurstBackAndStartsEachClientAfresh() {
    QProcess program;
    QByteArray printed;
    connect(&program, &QProcess::readyReadStandardOutput, this,
            [&] { printed += program.readAllStandardOutput(); });
    program.start(DISPLAY_SIM_PROGRAM, {"--tcp", "0"});
    const QRegularExpression started("LUMORA_PORTS=tcp://127\\.0\\.0\\.1:(\\d+) lumora\n");
    QTRY_VERIFY(started.match(QString::fromLocal8Bit(printed)).hasMatch());
    const quint16 port = started.match(QString::fromLocal8Bit(printed)).captured(1).toUShort();
    // Collects until at least `length` bytes are in, within 20 s, then 100 ms more for anything
    // extra, and returns it all, extra bytes included.
    const auto replies = [](QTcpSocket& client, int length) {
        QByteArray taken;
        const auto enough = [&] {
            taken += client.readAll();
            return taken.size() >= length;
        };
        if (QTest::qWaitFor(enough, 20000))
            QTest::qWait(100); // anything beyond the replies awaited
        return taken + client.readAll();
    };

    // Four hundred of the longest frames at once, far more than the line holds: the server holds
    // the client back until the display has taken them, and each is answered.
    QTcpSocket burst;
    burst.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(burst.waitForConnected(5000));
    constexpr int kFrames = 400;
    // Turns off Nagle's delay so each frame is sent at once and the server really meets a burst.
    burst.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    for (int frame = 0; frame < kFrames; ++frame) {
        // Slot codes 1 to 9 in turn, each with 250 copies of one letter, the longest text a frame
        // carries.
        burst.write(writeFrame(char(1 + frame % 9), QByteArray(250, char('a' + frame % 26))));
        burst.flush();
    }
    QCOMPARE(replies(burst, kFrames), QByteArray(kFrames, 'O'));
    // Held back, not dropped: the client is still connected after all 400 answers.
    QCOMPARE(burst.state(), QAbstractSocket::ConnectedState);
    // Answers of more than the server's bound, to a client that reads them as they come.
    constexpr int kTests = 6000;
    burst.write(QByteArray(kTests, 'T'));
    QCOMPARE(replies(burst, kTests), QByteArray(kTests, 'O'));
    burst.disconnectFromHost();

    // A client that sends forty thousand Test frames and leaves without reading a reply: the
    // next client gets the answers to its own frames only.
    QTcpSocket careless;
    careless.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(careless.waitForConnected(5000));
    careless.write(QByteArray(40000, 'T'));
    // Waits until all 40,000 bytes have left this socket, so the server has them before the client
    // aborts without reading.
    QTRY_COMPARE(careless.bytesToWrite(), 0);
    careless.abort();
    QTcpSocket next;
    next.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(next.waitForConnected(5000));
    // Three single Tests, each answered by exactly one O. Any answer left over from the careless
    // client would show here as extra bytes.
    for (int frame = 0; frame < 3; ++frame) {
        next.write("T");
        QCOMPARE(replies(next, 1), QByteArray("O"));
    }

    program.terminate();
    QVERIFY(program.waitForFinished(5000));
}

void DisplaySimulatorTest::programRefusesBadOptionsInPlainWords_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
    QTest::newRow("delay not a number")
        << QStringList{"--delay", "soon"} << "--delay wants a number of milliseconds";
    QTest::newRow("odd hex") << QStringList{"--reply-hex", "4G"} << "--reply-hex wants pairs";
    QTest::newRow("padding too big")
        << QStringList{"--pad", "0x100"} << "--pad wants one character";
    QTest::newRow("link and device")
        << QStringList{"--link", "a", "--device", "b"} << "exclude each other";
    // DISPLAY_SIM_PROGRAM names an existing regular file, so --link over it must be refused, not
    // replaced.
    QTest::newRow("link over a file")
        << QStringList{"--link", DISPLAY_SIM_PROGRAM} << "exists and is not a link";
    QTest::newRow("TCP port too big")
        << QStringList{"--tcp", "65536"} << "--tcp wants a TCP port from 0 to 65535";
    QTest::newRow("TCP port not a number")
        << QStringList{"--tcp", "http"} << "--tcp wants a TCP port from 0 to 65535";
    QTest::newRow("TCP and device")
        << QStringList{"--tcp", "0", "--device", "b"} << "exclude each other";
    // --window is given, so the refusal is about the value itself; the last row shows the option
    // refused without --window.
    QTest::newRow("no columns")
        << QStringList{"--window", "--columns", "0"}
        << "--columns wants a number of characters from 1 to 40, not \"0\".";
    QTest::newRow("too hot")
        << QStringList{"--window", "--inside-temp", "100"}
        << "--inside-temp wants degrees Celsius from -99.9 to 99.9, not \"100\".";
    QTest::newRow("temperature not a number")
        << QStringList{"--window", "--outside-temp", "cold"} << "--outside-temp wants degrees";
    QTest::newRow("columns without a window")
        << QStringList{"--columns", "12"} << "--columns goes with --window.";
    // clang-format on
}

void DisplaySimulatorTest::programRefusesBadOptionsInPlainWords() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess program;
    program.start(DISPLAY_SIM_PROGRAM, arguments);
    QVERIFY(program.waitForFinished(5000));
    // Each bad option ends with exit code 2 and a message on standard error that points to --help.
    QCOMPARE(program.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(error.contains("--help"));
}

// Only the window is translated: the usage and the refusals, Qt's words among them, read as the
// protocol trace beside them does.
void DisplaySimulatorTest::theConsoleStaysEnglishInRussian() {
    QProcessEnvironment russian = QProcessEnvironment::systemEnvironment();
    // Asks the program for Russian through its own language variable, on top of the inherited
    // environment.
    russian.insert("LUMORA_LANGUAGE", "ru");
    QProcess program;
    program.setProcessEnvironment(russian);
    program.start(DISPLAY_SIM_PROGRAM, {"--bogus"});
    QVERIFY(program.waitForFinished(5000));
    const QString refusal = QString::fromLocal8Bit(program.readAllStandardError());
    // The refusal must begin with the program name and the English message and end with the
    // English hint.
    QVERIFY2(refusal.startsWith("lumora-display-sim: Unknown option 'bogus'") &&
                 refusal.endsWith("\nTry 'lumora-display-sim --help'.\n"),
             qPrintable(refusal));
    // The same QProcess is reused for --help now that the first run has finished.
    program.start(DISPLAY_SIM_PROGRAM, {"--help"});
    QVERIFY(program.waitForFinished(5000));
    const QString usage = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(usage.startsWith("Usage: ") && usage.contains("\nOptions:\n"), qPrintable(usage));
}

// Runs without a widget application, since these tests use the serial link, sockets and child
// processes only.
QTEST_GUILESS_MAIN(DisplaySimulatorTest)
#include "tst_display_simulator.moc"
