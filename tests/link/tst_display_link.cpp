// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_simulator.h"
#include "link/display_link.h"
#include "link/ms_comm.h"

#include <QTest>

using namespace lumora;

// Drives DisplayLink directly against a simulated display, without a window, so the frame limit
// and the end of a read reply can be checked on their own.
class DisplayLinkTest : public QObject {
    Q_OBJECT
private slots:
    void writeRefusesATextItsLengthByteCannotCarry_data();
    void writeRefusesATextItsLengthByteCannotCarry();
    void aReadReplyEndsWhereTheQuietTimeSays_data();
    void aReadReplyEndsWhereTheQuietTimeSays();
};

void DisplayLinkTest::writeRefusesATextItsLengthByteCannotCarry_data() {
    // clang-format off
    QTest::addColumn<int>("length");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("bytesSent");
    // A 250-character text goes out as 254 bytes: 'W', the slot code, the length byte, the text
    // and one closing byte.
    QTest::newRow("250 goes out") << 250 << Outcome::Done << 254;
    // One character more is refused with Failed before anything is written, so the display
    // receives no bytes at all.
    QTest::newRow("251 would wrap the length byte") << 251 << Outcome::Failed << 0;
    // clang-format on
}

void DisplayLinkTest::writeRefusesATextItsLengthByteCannotCarry() {
    QFETCH(int, length);
    QFETCH(Outcome, outcome);
    QFETCH(int, bytesSent);
    DisplaySimulator display;
    QVERIFY(display.start());
    MSComm comm(PortDirectory({{display.path(), {}}}), nullptr);
    DisplayLink link(comm, [] { return std::optional<qint16>(1); });

    QCOMPARE(link.Display_Write(2, QString(length, QLatin1Char('x'))), outcome);
    // Gives the simulator time to read what the link wrote, so a late byte would still be counted.
    QTest::qWait(100);
    QCOMPARE(display.received().size(), bytesSent);
    // Even a refused write must leave the exchange idle and the port closed.
    QCOMPARE(link.state().comm_active, 0);
    QVERIFY(!comm.PortOpen());
}

void DisplayLinkTest::aReadReplyEndsWhereTheQuietTimeSays_data() {
    // clang-format off
    QTest::addColumn<int>("quietMs");
    QTest::addColumn<QByteArray>("trailer");
    QTest::addColumn<int>("replyRead");
    // With no quiet time the reply is cut at 251 bytes, the status byte and 250 text bytes, and
    // the trailer sent 50 ms later is left unread.
    QTest::newRow("the window: 251 bytes are taken at once") << 0 << QByteArray("x") << 251;
    // A 300 ms quiet time outlasts the 50 ms gap, so the trailer byte is read as part of the
    // reply: 252 bytes.
    QTest::newRow("a quiet time: what follows is read too") << 300 << QByteArray("x") << 252;
    // Without a trailer the quiet time simply expires, and the reply of 251 bytes still counts as
    // done.
    QTest::newRow("a quiet time: a reply that stops at 251") << 300 << QByteArray() << 251;
    // clang-format on
}

void DisplayLinkTest::aReadReplyEndsWhereTheQuietTimeSays() {
    QFETCH(int, quietMs);
    QFETCH(QByteArray, trailer);
    QFETCH(int, replyRead);
    DisplaySimulator display;
    QVERIFY(display.start());
    DisplayFaults faults;
    // The trailer follows the normal reply 50 ms later, which is shorter than the 300 ms quiet
    // time of the last two rows.
    faults.trailer = trailer;
    faults.trailerDelayMs = 50;
    display.setFaults(faults);
    MSComm comm(PortDirectory({{display.path(), {}}}), nullptr);
    DisplayLink link(comm, [] { return std::optional<qint16>(1); });
    link.setReadQuietMs(quietMs);

    // The result is not taken from the call but read back from state() and lastExchange()
    // afterwards.
    link.Display_Read(3);

    QCOMPARE(link.state().comm_ok, Outcome::Done);
    QCOMPARE(link.lastExchange().reply.size(), replyRead);
    QVERIFY(!comm.PortOpen());
}

QTEST_GUILESS_MAIN(DisplayLinkTest)
#include "tst_display_link.moc"
