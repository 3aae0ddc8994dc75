// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_simulator.h"
#include "link/ms_comm.h"
#include "serial_server.h"
#include "support/test_addresses.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace lumora;

// The port control with a display on the network: the simulated display behind a serial
// server on 127.0.0.1, as a serial-to-Ethernet converter offers it.
namespace {

// The three ways droppedConnectionClosesThePortOnce loses the line: the server already holds
// another client, the display hangs up 50 ms after it handled a frame, or it hangs up at 400 ms
// while it stays silent.
enum class Drop { ServerServesAnother, AfterTheAnswer, Later };

} // namespace

// Each test gets a fresh simulated display, a TCP server in front of it and a port control whose
// only entry is that server's address, all built by init and destroyed by cleanup.
class NetworkPortTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyByteValueGoesOutAndComesBackRaw();
    void hostNamesAndBracketedIpv6Connect_data();
    void hostNamesAndBracketedIpv6Connect();
    void openFailsAsAPortThatDoesNotExist_data();
    void openFailsAsAPortThatDoesNotExist();
    void unansweredConnectEndsAndEventsKeepRunning_data();
    void unansweredConnectEndsAndEventsKeepRunning();
    void droppedConnectionClosesThePortOnce_data();
    void droppedConnectionClosesThePortOnce();

private:
    void useEntries(const QStringList& entries);

    std::unique_ptr<DisplaySimulator> display_;
    std::unique_ptr<SerialServer> server_;
    std::unique_ptr<MSComm> comm_;
};

// The display must be started before the server is built, since the server is given the display's
// path; comm_ then lists the server's address as its one entry.
void NetworkPortTest::init() {
    display_ = std::make_unique<DisplaySimulator>();
    QVERIFY2(display_->start(), qPrintable(display_->errorString()));
    server_ = std::make_unique<SerialServer>(display_->path());
    QVERIFY2(server_->listen(), qPrintable(server_->errorString()));
    useEntries({server_->address()});
}

// Destroys in the reverse order of creation, so the port control goes before the server and the
// display it connects to.
void NetworkPortTest::cleanup() {
    comm_.reset();
    server_.reset();
    display_.reset();
}

// Replaces comm_ with a new port control whose directory holds one device per entry, in the given
// order and each with an empty second field; the previous comm_ is destroyed by the assignment.
void NetworkPortTest::useEntries(const QStringList& entries) {
    QList<SerialDevice> devices;
    for (const QString& entry : entries)
        devices.append({entry, {}});
    comm_ = std::make_unique<MSComm>(PortDirectory(devices), nullptr);
}

// The display answers any frame with all 256 byte values, so both directions are checked: the
// display must receive the bytes unchanged and the port must hand back exactly 256 of them, none
// added, dropped or translated.
void NetworkPortTest::everyByteValueGoesOutAndComesBackRaw() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    DisplayFaults faults;
    faults.fixedReply = bytes;
    display_->setFaults(faults);
    comm_->setPortOpen(true);
    QVERIFY(comm_->PortOpen());
    QCOMPARE(comm_->InBufferCount(), 0);

    comm_->Output(bytes);
    // QTRY_COMPARE keeps the event loop running while it retries, so bytes that arrive over
    // several reads are compared once all of them are in.
    QTRY_COMPARE(display_->received(), bytes);
    comm_->Output("T");
    QTRY_COMPARE(comm_->InBufferCount(), 256);
    QCOMPARE(comm_->Input(), bytes);
}

void NetworkPortTest::hostNamesAndBracketedIpv6Connect_data() {
    QTest::addColumn<bool>("ipv6");
    QTest::newRow("localhost") << false;
    QTest::newRow("[::1]") << true;
}

// The localhost row goes through the real server and checks the "O" answer to "T"; the IPv6 row
// listens on a bare QTcpServer at ::1 with no display behind it, so there only the opening is
// checked, and the row is skipped where the machine has no IPv6 loopback.
void NetworkPortTest::hostNamesAndBracketedIpv6Connect() {
    QFETCH(bool, ipv6);
    // Declared outside the branch so it keeps listening while the port opens.
    QTcpServer v6;
    if (ipv6) {
        if (!v6.listen(QHostAddress::LocalHostIPv6))
            QSKIP("this machine has no IPv6 loopback");
        useEntries({QStringLiteral("tcp://[::1]:%1").arg(v6.serverPort())});
    } else {
        useEntries({QStringLiteral("tcp://localhost:%1").arg(server_->port())});
    }
    comm_->setPortOpen(true);
    QVERIFY(comm_->PortOpen());
    if (!ipv6) {
        comm_->Output("T");
        QTRY_COMPARE(comm_->InBufferCount(), 1);
        QCOMPARE(comm_->Input(), QByteArray("O"));
    }
}

void NetworkPortTest::openFailsAsAPortThatDoesNotExist_data() {
    QTest::addColumn<QString>("entry");
    // Every row is an entry the port control cannot reach or cannot read as an address, and each
    // must fail exactly as a serial device that does not exist.
    QTest::newRow("nothing listens") << refusedAddress();
    QTest::newRow("no port in the entry") << "tcp://127.0.0.1";
    QTest::newRow("IPv6 without brackets") << "tcp://::1:4001";
    QTest::newRow("a name that names no host") << "tcp://no-such-display.invalid:4001";
}

void NetworkPortTest::openFailsAsAPortThatDoesNotExist() {
    QFETCH(QString, entry);
    useEntries({entry});
    // setPortOpen reports failure by throwing CommError; reaching QFAIL means the port opened.
    try {
        comm_->setPortOpen(true);
        QFAIL("the port opened");
    } catch (const CommError& error) {
        QCOMPARE(error.number, kCommNoSuchPort);
    }
    QVERIFY(!comm_->PortOpen());
}

void NetworkPortTest::unansweredConnectEndsAndEventsKeepRunning_data() {
    QTest::addColumn<int>("closeAfterMs");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("atLeastMs");
    // A coarse timer may end the wait a little before its bound.
    QTest::newRow("at its bound") << -1 << kCommNoSuchPort << 250;
    QTest::newRow("when the port is closed") << 100 << kCommFailed << 80;
}

// setPortOpen(true) must keep the event loop running while it waits for the connect: the 20 ms
// tick counts that, and the single-shot close can only fire inside the wait if events run. With
// atLeastMs 250 at least 5 ticks are required out of about 12, which leaves room for a busy
// machine.
void NetworkPortTest::unansweredConnectEndsAndEventsKeepRunning() {
    QFETCH(int, closeAfterMs);
    QFETCH(int, number);
    QFETCH(int, atLeastMs);
    const UnansweringAddress unanswering;
    QVERIFY(unanswering.isValid());
    useEntries({unanswering.entry()});
    comm_->setConnectTimeout(300);
    if (closeAfterMs >= 0)
        QTimer::singleShot(closeAfterMs, this, [this] { comm_->setPortOpen(false); });
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    try {
        comm_->setPortOpen(true);
        QFAIL("the port opened");
    } catch (const CommError& error) {
        QCOMPARE(error.number, number);
    }
    // Staying below kConnectTimeoutMs shows the wait ended at the 300 ms given here or at the
    // close, not at that constant.
    QVERIFY2(clock.elapsed() >= atLeastMs && clock.elapsed() < kConnectTimeoutMs,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(ticks >= atLeastMs / 50, qPrintable(QString::number(ticks)));
    QVERIFY(!comm_->PortOpen());
}

void NetworkPortTest::droppedConnectionClosesThePortOnce_data() {
    QTest::addColumn<Drop>("drop");
    QTest::addColumn<int>("number");
    QTest::newRow("a server that serves another client")
        << Drop::ServerServesAnother << kCommPortInUse;
    QTest::newRow("the line dies once the display answered")
        << Drop::AfterTheAnswer << kCommLineLost;
    QTest::newRow("the line dies while the display is silent") << Drop::Later << kCommLineLost;
}

void NetworkPortTest::droppedConnectionClosesThePortOnce() {
    QFETCH(Drop, drop);
    QFETCH(int, number);
    QTcpSocket otherClient;
    DisplayFaults faults;
    // Set for every row; the second half of the test waits for isUp() before it opens the port
    // again.
    faults.comeBackAfterMs = 0;
    switch (drop) {
    case Drop::ServerServesAnother:
        // This client reaches the server first, so the port control's connection is the second one
        // and must be reported as kCommPortInUse.
        otherClient.connectToHost(QHostAddress::LocalHost, server_->port());
        QTRY_VERIFY(server_->hasClient());
        break;
    case Drop::AfterTheAnswer:
        // Soon after the answer: what came back tells it from a server that drops at once.
        connect(display_.get(), &DisplaySimulator::frameHandled, this,
                [this] { QTimer::singleShot(50, display_.get(), &DisplaySimulator::hangUp); });
        break;
    case Drop::Later:
        // No answer to "T" arrives, so the loss must be noticed with no reply traffic at all.
        faults.silent = true;
        QTimer::singleShot(400, display_.get(), &DisplaySimulator::hangUp);
        break;
    }
    display_->setFaults(faults);
    // lineLost carries the error number as its first argument, checked below.
    QSignalSpy lost(comm_.get(), &MSComm::lineLost);

    comm_->setPortOpen(true);
    // Output may already throw if the drop is seen this early; either way lineLost must still be
    // emitted.
    try {
        comm_->Output("T");
    } catch (const CommError& error) {
        // The drop may be seen already while the frame is handed over.
        QCOMPARE(error.number, number);
    }
    QTRY_COMPARE(lost.count(), 1);
    QCOMPARE(lost.first().first().toInt(), number);
    QVERIFY(!comm_->PortOpen());
    // Once the line is lost the port is closed, so even counting its buffer must throw
    // kCommPortNotOpen.
    try {
        comm_->InBufferCount();
        QFAIL("a closed port counted its bytes");
    } catch (const CommError& error) {
        QCOMPARE(error.number, kCommPortNotOpen);
    }
    // After 100 ms of further events the count must still be 1: the loss is reported only once.
    QTest::qWait(100);
    QCOMPARE(lost.count(), 1);

    // Once the other client has gone or the line is back, the port works again.
    otherClient.abort();
    // abort() is harmless in the rows where otherClient never connected; the wait covers both the
    // server letting go of its client and the display coming back.
    QTRY_VERIFY(display_->isUp() && !server_->hasClient());
    // Clearing the faults also ends the silent mode of the Later row, so "T" gets its "O" again.
    display_->setFaults({});
    comm_->setPortOpen(true);
    comm_->Output("T");
    QTRY_COMPARE(comm_->InBufferCount(), 1);
    QCOMPARE(comm_->Input(), QByteArray("O"));
}

QTEST_GUILESS_MAIN(NetworkPortTest)
#include "tst_network_port.moc"
