// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_simulator.h"
#include "link/display_link.h"
#include "link/ms_comm.h"

#include <QTest>

using namespace lumora;

class DisplayLinkTest : public QObject {
    Q_OBJECT
private slots:
    void writeRefusesATextItsLengthByteCannotCarry_data();
    void writeRefusesATextItsLengthByteCannotCarry();
};

void DisplayLinkTest::writeRefusesATextItsLengthByteCannotCarry_data() {
    // clang-format off
    QTest::addColumn<int>("length");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("bytesSent");
    QTest::newRow("250 goes out") << 250 << Outcome::Done << 254;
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
    QTest::qWait(100);
    QCOMPARE(display.received().size(), bytesSent);
    QCOMPARE(link.state().comm_active, 0);
    QVERIFY(!comm.PortOpen());
}

QTEST_GUILESS_MAIN(DisplayLinkTest)
#include "tst_display_link.moc"
