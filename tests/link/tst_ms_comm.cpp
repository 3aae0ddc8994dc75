// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_simulator.h"
#include "link/ms_comm.h"
#include "serial_server.h"
#include "support/test_addresses.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumora;

namespace {

// Port numbers select entries of the directory init() builds, counting from 1: the display's link,
// a missing path, a plain file, an empty entry and an over-long missing path. The network tests
// rebuild comm_ and use 1 and 2 directly.
constexpr qint16 kSimulatorPort = 1;
constexpr qint16 kMissingPort = 2;
constexpr qint16 kNotASerialPort = 3;
constexpr qint16 kUnnumberedPort = 4;
constexpr qint16 kLongMissingPort = 5;

// Yields the 256 values 0 to 255 in order. char() wraps 128 to 255 to negative chars, but each
// stored byte keeps its value.
QByteArray everyByteValue() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    return bytes;
}

// Counts this process's open descriptors by listing /proc/self/fd, so it needs Linux. Each call
// lists the same way, so a descriptor used by the listing itself counts equally before and after.
int openDescriptors() {
    return int(QDir("/proc/self/fd").entryList(QDir::System).size());
}

// Run as "tst_ms_comm --hold PATH": another of the program's processes, which holds the port
// PATH names until its standard input closes.
int holdPort(int argc, char* argv[]) {
    // MSComm runs here under its own QCoreApplication, just as in the test process.
    QCoreApplication app(argc, argv);
    // The directory holds only PATH, so the port's default number must reach it for the open to
    // take this entry.
    MSComm port(PortDirectory({{QString::fromLocal8Bit(argv[2]), {}}}), nullptr);
    try {
        // On a failed open the child exits with 1 and never prints "holding", so the parent's
        // waitForReadyRead times out and the test fails.
        port.setPortOpen(true);
    } catch (const CommError&) {
        return 1;
    }
    std::printf("holding\n");
    // Stdout is a pipe here, so it is fully buffered; without the flush the parent would not see
    // the line until exit.
    std::fflush(stdout);
    char byte = 0;
    // Blocks until the parent calls closeWriteChannel (EOF) or the read fails. Returning then
    // destroys the port and releases its hold.
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}

} // namespace

class MSCommTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void settingsTakeTheLineText_data();
    void settingsTakeTheLineText();
    void openFailsWithItsNumber_data();
    void openFailsWithItsNumber();
    void portHeldUnderAnyNameIsInUse_data();
    void portHeldUnderAnyNameIsInUse();
    void portHeldByAnotherProgramIsInUse();
    void lineOfASerialServerIsInUse();
    void deviceWithoutRightsIsAccessDenied();
    void everyByteValueGoesOutAndComesBackRaw();
    void newOpenStartsWithAnEmptyReceiveBuffer();
    void closingLetsTheSentFrameLeave_data();
    void closingLetsTheSentFrameLeave();
    void lostLineClosesThePortAndIsReportedOnce();
    void openAndCloseLeakNoDescriptor_data();
    void openAndCloseLeakNoDescriptor();

private:
    // A second name of the display's device: a link to its link.
    QString secondName() const;

    // Each test gets a new simulator in init(), so faults, permissions and hang-ups set by one
    // test do not reach the next.
    std::unique_ptr<DisplaySimulator> display_;
    std::unique_ptr<MSComm> comm_;
    // Lives as long as the test object, so files created in it outlast single tests; cleanup()
    // removes the link that would otherwise make the next QFile::link fail.
    QTemporaryDir dir_;
};

void MSCommTest::init() {
    display_ = std::make_unique<DisplaySimulator>();
    QVERIFY2(display_->start(), qPrintable(display_->errorString()));
    // A plain file is no serial device; /dev/null would be one whose lock another test may hold.
    QFile plain(dir_.filePath("plain"));
    // The empty file only has to exist; opening it for writing creates it.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    // Past the length of a file name, and so of the name its lock would have.
    const QString longAbsent = dir_.filePath(QString(300, QLatin1Char('x')));
    // The fourth entry is empty, giving a port number that maps to no device.
    comm_ = std::make_unique<MSComm>(PortDirectory({{display_->path(), {}},
                                                    {dir_.filePath("absent"), {}},
                                                    {plain.fileName(), {}},
                                                    {},
                                                    {longAbsent, {}}}),
                                     nullptr);
}

void MSCommTest::cleanup() {
    // The port is closed before the simulator it may hold open is torn down.
    comm_.reset();
    display_.reset();
    // QFile::link refuses to overwrite, so a link left behind would make the next linking test
    // fail.
    QFile::remove(secondName());
}

QString MSCommTest::secondName() const {
    return dir_.filePath("second-name");
}

void MSCommTest::settingsTakeTheLineText_data() {
    // clang-format off
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("accepted");

    // Accepted text is compared back unchanged, spaces and case included. So setSettings stores
    // the text as given rather than a normalised form.
    QTest::newRow("the display's line") << "9600,N,8,1" << true;
    QTest::newRow("even parity, 7 bits, 2 stops") << "19200,E,7,2" << true;
    QTest::newRow("spaces and lower case") << " 9600 , n , 8 , 1 " << true;
    // Each row starts from a fresh comm_, so a rejected value must leave the default "9600,N,8,1"
    // that init() produced.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("three parts") << "9600,N,8" << false;
    QTest::newRow("no speed") << ",N,8,1" << false;
    QTest::newRow("speed 0") << "0,N,8,1" << false;
    QTest::newRow("unknown parity") << "9600,X,8,1" << false;
    QTest::newRow("9 data bits") << "9600,N,9,1" << false;
    QTest::newRow("3 stop bits") << "9600,N,8,3" << false;
    // clang-format on
}

void MSCommTest::settingsTakeTheLineText() {
    QFETCH(QString, settings);
    QFETCH(bool, accepted);
    try {
        comm_->setSettings(settings);
        QVERIFY(accepted);
        QCOMPARE(comm_->Settings(), settings);
    } catch (const CommError& error) {
        QVERIFY(!accepted);
        QCOMPARE(error.number, kCommInvalidPropertyValue);
        QCOMPARE(comm_->Settings(), QString("9600,N,8,1"));
    }
}

void MSCommTest::openFailsWithItsNumber_data() {
    // clang-format off
    QTest::addColumn<qint16>("port");
    QTest::addColumn<int>("number");

    QTest::newRow("path that does not exist") << kMissingPort << kCommNoSuchPort;
    // The name is too long for a lock file, yet the error must still be "no such port" rather than
    // a lock failure.
    QTest::newRow("path too long for a lock, leading nowhere")
        << kLongMissingPort << kCommNoSuchPort;
    QTest::newRow("number with no device") << kUnnumberedPort << kCommNoSuchPort;
    QTest::newRow("port 0") << qint16(0) << kCommNoSuchPort;
    QTest::newRow("negative port") << qint16(-3) << kCommNoSuchPort;
    // The plain file exists and opens, so the failure comes later, when it is set up as a serial
    // line.
    QTest::newRow("not a serial device") << kNotASerialPort << kCommSetupFailed;
    // clang-format on
}

void MSCommTest::openFailsWithItsNumber() {
    QFETCH(qint16, port);
    QFETCH(int, number);
    try {
        comm_->setCommPort(port);
        comm_->setPortOpen(true);
        QFAIL("the port opened");
    } catch (const CommError& error) {
        QCOMPARE(error.number, number);
        QVERIFY(!error.description.isEmpty());
    }
    // A failed open of any kind must leave the port closed.
    QVERIFY(!comm_->PortOpen());
}

void MSCommTest::portHeldUnderAnyNameIsInUse_data() {
    // clang-format off
    QTest::addColumn<QString>("holderName");
    QTest::addColumn<QString>("openerName");

    // Each row names the path the holder opens and the path the second port then tries. In-use
    // must be detected whichever name each side used, so the hold cannot be keyed on the literal
    // path.
    QTest::newRow("both through the link") << "link" << "link";
    QTest::newRow("held through the device, opened through the link") << "device" << "link";
    QTest::newRow("held through the link, opened through the device") << "link" << "device";
    QTest::newRow("held through a second link") << "second" << "link";
    // clang-format on
}

void MSCommTest::portHeldUnderAnyNameIsInUse() {
    QFETCH(QString, holderName);
    QFETCH(QString, openerName);
    // second-name points at the display's link, which points at the terminal, making three names
    // for one device.
    QVERIFY(QFile::link(display_->path(), secondName()));
    const QHash<QString, QString> names{
        {"link", display_->path()}, {"device", display_->terminalPath()}, {"second", secondName()}};
    MSComm holder(PortDirectory({{names[holderName], {}}}), nullptr);
    holder.setPortOpen(true);
    MSComm opener(PortDirectory({{names[openerName], {}}}), nullptr);
    try {
        opener.setPortOpen(true);
        QFAIL("the port opened");
    } catch (const CommError& error) {
        QCOMPARE(error.number, kCommPortInUse);
    }
    // Closing must release the hold, or the reopen below would fail.
    holder.setPortOpen(false);
    opener.setPortOpen(true);
    QVERIFY(opener.PortOpen());
}

void MSCommTest::portHeldByAnotherProgramIsInUse() {
    QVERIFY(QFile::link(display_->path(), secondName()));
    QProcess holder;
    // Runs this same binary in its --hold mode through the second link, so the hold must be
    // visible across processes and across names.
    holder.start(QCoreApplication::applicationFilePath(), {"--hold", secondName()});
    // Waiting for "holding" ensures the child has opened the port before comm_ tries it.
    QVERIFY(holder.waitForReadyRead(5000));
    QCOMPARE(holder.readLine(), QByteArray("holding\n"));
    try {
        comm_->setPortOpen(true);
        QFAIL("the port opened");
    } catch (const CommError& error) {
        QCOMPARE(error.number, kCommPortInUse);
    }
    // Closing stdin ends the child's read loop; after it exits, the port must be free.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(5000));
    comm_->setPortOpen(true);
    QVERIFY(comm_->PortOpen());
}

void MSCommTest::lineOfASerialServerIsInUse() {
    // The server opens the line through the link for its first client, and holds it.
    SerialServer server(display_->path());
    QVERIFY(server.listen());
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.port());
    QTRY_VERIFY(server.hasClient());
    MSComm direct(PortDirectory({{display_->terminalPath(), {}}}), nullptr);
    try {
        direct.setPortOpen(true);
        QFAIL("the port opened");
    } catch (const CommError& error) {
        QCOMPARE(error.number, kCommPortInUse);
    }
}

void MSCommTest::deviceWithoutRightsIsAccessDenied() {
    // Without this skip, the test would fail under root, because root opens the chmod-0 device
    // anyway.
    if (::geteuid() == 0)
        QSKIP("root may open any device, so there is no device it lacks the rights to");
    const QByteArray terminal = QFile::encodeName(display_->terminalPath());
    // The mode is removed from the terminal itself; comm_ opens it through the link, so the rights
    // check follows the link.
    QCOMPARE(::chmod(terminal.constData(), 0), 0);
    try {
        comm_->setPortOpen(true);
        QFAIL("the port opened");
    } catch (const CommError& error) {
        QCOMPARE(error.number, kCommAccessDenied);
    }
}

void MSCommTest::everyByteValueGoesOutAndComesBackRaw() {
    const QByteArray bytes = everyByteValue();
    DisplayFaults faults;
    // Every request is answered with all 256 byte values, so the receive side is checked for every
    // value as well.
    faults.fixedReply = bytes;
    display_->setFaults(faults);
    comm_->setPortOpen(true);

    comm_->Output(bytes);
    // Output must reach the display byte for byte, with no translation of any value.
    QTRY_COMPARE(display_->received(), bytes);

    // "T" comes back as all 256 values, more than the 251 a read reply needs.
    comm_->Output("T");
    QTRY_COMPARE(comm_->InBufferCount(), 256);
    // InputLen 100 takes the first 100 bytes; InputLen 0 then takes all that is left, 256 - 100 =
    // 156, leaving the buffer empty.
    comm_->setInputLen(100);
    QCOMPARE(comm_->Input(), bytes.left(100));
    comm_->setInputLen(0);
    QCOMPARE(comm_->Input(), bytes.mid(100));
    QCOMPARE(comm_->InBufferCount(), 0);
}

void MSCommTest::newOpenStartsWithAnEmptyReceiveBuffer() {
    DisplayFaults faults;
    // The reply comes 50 ms after the request, so it is still in flight when the port closes.
    faults.replyDelayMs = 50;
    display_->setFaults(faults);
    comm_->setPortOpen(true);
    comm_->Output("T");
    comm_->setPortOpen(false);
    QTest::qWait(200); // the late "O" reaches the closed line

    comm_->setPortOpen(true);
    QTest::qWait(100);
    // Bytes that arrived while closed must not show up after the reopen.
    QCOMPARE(comm_->InBufferCount(), 0);
}

void MSCommTest::closingLetsTheSentFrameLeave_data() {
    QTest::addColumn<bool>("overNetwork");
    QTest::newRow("serial line") << false;
    QTest::newRow("network, through a serial server") << true;
}

void MSCommTest::closingLetsTheSentFrameLeave() {
    QFETCH(bool, overNetwork);
    SerialServer server(display_->path());
    if (overNetwork) {
        QVERIFY(server.listen());
        comm_ = std::make_unique<MSComm>(PortDirectory({{server.address(), {}}}), nullptr);
    }
    QByteArray frame = "W\x03\xFA";
    // The frame is 3 + 250 + 1 = 254 bytes. The last byte is the low 8 bits of the payload sum:
    // 250 * 120 ('x') = 30000, and 30000 mod 256 = 48.
    frame.append(250, 'x');
    frame.append(char(quint8(250 * 'x')));
    comm_->setPortOpen(true);
    comm_->Output(frame);
    // Closing straight after Output must not drop queued bytes; the full frame has to arrive.
    comm_->setPortOpen(false);
    QTRY_COMPARE(display_->received(), frame);
}

void MSCommTest::lostLineClosesThePortAndIsReportedOnce() {
    QSignalSpy lost(comm_.get(), &MSComm::lineLost);
    comm_->setPortOpen(true);
    display_->hangUp();
    // lineLost must fire once the line drops, with kCommLineLost as its first argument.
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 1000);
    QCOMPARE(lost.first().first().toInt(), kCommLineLost);
    QVERIFY(!comm_->PortOpen());
    // The extra wait gives any repeated report time to appear; the count must stay 1.
    QTest::qWait(200);
    QCOMPARE(lost.count(), 1);
    try {
        comm_->InBufferCount();
        QFAIL("a closed port counted its bytes");
    } catch (const CommError& error) {
        QCOMPARE(error.number, kCommPortNotOpen);
    }

    // Back on a new terminal behind the same path, the port works again.
    QVERIFY(display_->comeBack());
    comm_->setPortOpen(true);
    comm_->Output("T");
    // With no fault set, the simulator answers "T" with the single byte "O".
    QTRY_COMPARE(comm_->InBufferCount(), 1);
    QCOMPARE(comm_->Input(), QByteArray("O"));
}

void MSCommTest::openAndCloseLeakNoDescriptor_data() {
    QTest::addColumn<bool>("overNetwork");
    QTest::newRow("serial lines") << false;
    QTest::newRow("network addresses") << true;
}

void MSCommTest::openAndCloseLeakNoDescriptor() {
    QFETCH(bool, overNetwork);
    QList<qint16> ports{kSimulatorPort, kMissingPort, kNotASerialPort};
    SerialServer server(display_->path());
    if (overNetwork) {
        // The display behind a server, and an address where nothing listens.
        QVERIFY(server.listen());
        comm_ = std::make_unique<MSComm>(
            PortDirectory({{server.address(), {}}, {refusedAddress(), {}}}), nullptr);
        // The rebuilt directory has two entries: 1 is the server and 2 is the refused address.
        ports = {1, 2};
    }
    const auto cycle = [&] {
        for (const qint16 port : ports) {
            comm_->setCommPort(port);
            try {
                // Opening fails on purpose for some ports; the error is swallowed so that each
                // path, success or failure, runs the close below.
                comm_->setPortOpen(true);
                comm_->Output("T");
                QTest::qWait(20);
                comm_->Input();
            } catch (const CommError&) {
            }
            // Closing is called even after a failed open, so closing a port that is not open must
            // not throw.
            comm_->setPortOpen(false);
        }
        // The server lets go of a client that left in its own time.
        QTRY_VERIFY(!server.hasClient());
    };
    // The first cycle runs before the count is taken, so descriptors opened once and then kept do
    // not count as leaks.
    cycle();
    const int before = openDescriptors();
    for (int round = 0; round < 20; ++round)
        cycle();
    // After 20 more cycles over every path, the count must match, so no open or close path may
    // leave a descriptor behind.
    QCOMPARE(openDescriptors(), before);
}

int main(int argc, char* argv[]) {
    // Checked before any QCoreApplication exists, because holdPort builds its own.
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdPort(argc, argv);
    QCoreApplication app(argc, argv);
    MSCommTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ms_comm.moc"
