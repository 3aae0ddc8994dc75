// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"
#include "display_simulator.h"
#include "link/ms_comm.h"
#include "link/port_discovery.h"
#include "serial_server.h"
#include "support/box_watcher.h"
#include "support/test_addresses.h"
#include "support/test_main.h"
#include "widgets/pick_list.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>

using namespace lumora;

namespace {

// The ports behind the numbers 1, 2, ... as one letter each: F free, H held by another
// handle, - no such device, N a file that is not a serial port.
class PortRig {
public:
    // Builds one device per letter in a temporary folder, numbered from 1 in the layout's order:
    // "-" names a path never created, "N" an empty regular file, and any other letter a started
    // simulator at port<n>. For "H" the simulator's terminal side is also opened with a
    // QSerialPort kept open for the rig's lifetime. Any setup failure aborts the run with qFatal.
    explicit PortRig(const QString& layout) {
        for (const QChar kind : layout) {
            const int number = int(devices_.size()) + 1;
            if (kind == QLatin1Char('-')) {
                devices_.append({dir_.filePath(QStringLiteral("absent%1").arg(number)), {}});
            } else if (kind == QLatin1Char('N')) {
                // A file of its own rather than /dev/null, whose lock another test may hold.
                devices_.append({dir_.filePath(QStringLiteral("plain%1").arg(number)), {}});
                QFile plain(devices_.back().path);
                if (!plain.open(QIODevice::WriteOnly))
                    qFatal("cannot make %s", qPrintable(plain.fileName()));
            } else {
                displays_.push_back(std::make_unique<DisplaySimulator>());
                if (!displays_.back()->start(dir_.filePath(QStringLiteral("port%1").arg(number))))
                    qFatal("%s", qPrintable(displays_.back()->errorString()));
                devices_.append({displays_.back()->path(), {}});
                if (kind == QLatin1Char('H')) {
                    holders_.push_back(
                        std::make_unique<QSerialPort>(displays_.back()->terminalPath()));
                    if (!holders_.back()->open(QIODevice::ReadWrite))
                        qFatal("cannot hold %s", qPrintable(devices_.back().path));
                }
            }
        }
    }

    const QList<SerialDevice>& devices() const { return devices_; }
    // Ports count from 1; at() asserts that the number lies inside the layout.
    QString pathOf(int port) const { return devices_.at(port - 1).path; }

private:
    // Declared first, so it is destroyed last: the holders close and the simulators stop before
    // the folder holding their files is removed.
    QTemporaryDir dir_;
    QList<SerialDevice> devices_;
    std::vector<std::unique_ptr<DisplaySimulator>> displays_;
    std::vector<std::unique_ptr<QSerialPort>> holders_;
};

QStringList entryTexts(const PickList& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.itemText(i));
    return texts;
}

// Free ports carry their number as item data and ports in use carry 0, as the rows below expect.
QList<int> entryValues(const PickList& list) {
    QList<int> values;
    for (int i = 0; i < list.count(); ++i)
        values.append(list.itemData(i).toInt());
    return values;
}

} // namespace

class PortDiscoveryTest : public QObject {
    Q_OBJECT
private slots:
    void listsFreePortsFirstThenPortsInUse_data();
    void listsFreePortsFirstThenPortsInUse();
    void noPortAtAllEndsWithTheErrorBox();
    void failureOutsideAProbeEndsTheFillWithItsBox();
    void startUpListsTheSimulatorAsCom1();
    void networkEntriesAreProbedWithAShortConnect();
};

void PortDiscoveryTest::listsFreePortsFirstThenPortsInUse_data() {
    // clang-format off
    QTest::addColumn<QString>("layout");
    QTest::addColumn<qint16>("remembered");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("values");

    // Each layout letter is one port from COM1 up; remembered is the port number set before the
    // fill, which must be set again after it. Free ports come first in number order, then the
    // ports in use marked "(in use)".
    QTest::newRow("1 and 5 in use, 2 and 4 free")
        << "HF-FH" << qint16(1) << QStringList{"COM2", "COM4", "COM1(in use)", "COM5(in use)"}
        << QList<int>{2, 4, 0, 0};
    QTest::newRow("only ports in use")
        << "-H-H" << qint16(1) << QStringList{"COM2(in use)", "COM4(in use)"} << QList<int>{0, 0};
    // A plain file fails in some other way than being held, and such a port is listed as free.
    QTest::newRow("a port failing otherwise counts as free")
        << "FN" << qint16(1) << QStringList{"COM1", "COM2"} << QList<int>{1, 2};
    // Nineteen missing devices followed by two free ones put free ports at 20 and 21; only COM20
    // is listed, since probing stops after port 20.
    QTest::newRow("COM20 is the last one probed")
        << QString(19, QLatin1Char('-')) + "FF" << qint16(1) << QStringList{"COM20"}
        << QList<int>{20};
    // Probing changes the port number; the fill must restore 3, not leave it at the last port it
    // tried.
    QTest::newRow("the port number in use before is put back")
        << "FHF" << qint16(3) << QStringList{"COM1", "COM3", "COM2(in use)"} << QList<int>{1, 3, 0};
    // clang-format on
}

void PortDiscoveryTest::listsFreePortsFirstThenPortsInUse() {
    QFETCH(QString, layout);
    QFETCH(qint16, remembered);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, values);
    const PortRig rig(layout);
    MSComm comm(PortDirectory(rig.devices()), nullptr);
    comm.setCommPort(remembered);
    PickList list;
    BoxWatcher boxes;

    FillPortList(comm, list, nullptr);

    QCOMPARE(entryTexts(list), texts);
    QCOMPARE(entryValues(list), values);
    QCOMPARE(list.currentIndex(), 0);
    // Recovers the port number from the text: "COM4(in use)" loses "COM" to give "4(in use)", is
    // cut at "(" to give "4", and so 4; the tooltip of each entry must be that port's device path.
    for (int i = 0; i < list.count(); ++i) {
        const int port = list.itemText(i).mid(3).split(QLatin1Char('(')).first().toInt();
        QCOMPARE(list.itemData(i, Qt::ToolTipRole).toString(), rig.pathOf(port));
    }
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(!comm.PortOpen());
    QCOMPARE(comm.CommPort(), remembered);
}

// With all three devices missing the list stays empty and a single critical box with only an OK
// button is shown, titled with the error number.
void PortDiscoveryTest::noPortAtAllEndsWithTheErrorBox() {
    const PortRig rig("---");
    MSComm comm(PortDirectory(rig.devices()), nullptr);
    PickList list;
    BoxWatcher boxes;

    FillPortList(comm, list, nullptr);

    QCOMPARE(list.count(), 0);
    QCOMPARE(boxes.seen().size(), 1);
    const SeenBox& box = boxes.seen().first();
    QCOMPARE(box.title, QString("Error 380"));
    QCOMPARE(box.text, QString("No serial port was found."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!comm.PortOpen());
}

void PortDiscoveryTest::failureOutsideAProbeEndsTheFillWithItsBox() {
    // Port 1 is no serial device: its probe lists it as free, but opening it again once the
    // others are probed fails, and that failure is the fill's own.
    const PortRig rig("NF");
    MSComm comm(PortDirectory(rig.devices()), nullptr);
    PickList list;
    BoxWatcher boxes;

    FillPortList(comm, list, nullptr);

    QCOMPARE(entryTexts(list), (QStringList{"COM1", "COM2"}));
    // The fill ended before it selects the first entry: the list shows none.
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(list.currentText(), QString());
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().first().title, QStringLiteral("Error %1").arg(kCommSetupFailed));
    QCOMPARE(boxes.seen().first().icon, QMessageBox::Critical);
    QVERIFY(!comm.PortOpen());
}

// The environment is unset right after the window is built, so the list must already be filled
// during construction; the missing second path leaves COM1 as the only entry.
void PortDiscoveryTest::startUpListsTheSimulatorAsCom1() {
    DisplaySimulator display;
    QVERIFY2(display.start(), qPrintable(display.errorString()));
    qputenv("LUMORA_PORTS", display.path().toLocal8Bit() + ":/nonexistent/port");
    BoxWatcher boxes;
    Main_Form1 window;
    qunsetenv("LUMORA_PORTS");

    const auto* Combo1 = window.findChild<PickList*>("Combo1");
    QCOMPARE(entryTexts(*Combo1), QStringList{"COM1"});
    QCOMPARE(Combo1->itemValue(), 1);
    QCOMPARE(Combo1->itemData(0, Qt::ToolTipRole).toString(), display.path());
    QVERIFY(boxes.seen().isEmpty());
    // The probe leaves the port closed: another program may open it now.
    QSerialPort other(display.terminalPath());
    QVERIFY(other.open(QIODevice::ReadWrite));
}

// Ports 1 to 4 are an address that never answers, a refused address, an entry with no port and the
// real server; only port 4 may be listed, so the first three are left out entirely rather than
// listed as in use.
void PortDiscoveryTest::networkEntriesAreProbedWithAShortConnect() {
    DisplaySimulator display;
    QVERIFY2(display.start(), qPrintable(display.errorString()));
    SerialServer server(display.path());
    QVERIFY(server.listen());
    int probes = 0;
    connect(&server, &SerialServer::clientConnected, this, [&] { ++probes; });
    const UnansweringAddress unanswering;
    QVERIFY(unanswering.isValid());
    MSComm comm(PortDirectory({{unanswering.entry(), {}},
                               {refusedAddress(), {}},
                               {QStringLiteral("tcp://127.0.0.1"), {}},
                               {server.address(), {}}}),
                nullptr);
    PickList list;
    BoxWatcher boxes;

    QElapsedTimer clock;
    clock.start();
    FillPortList(comm, list, nullptr);

    // The address that never answers costs one short connect, not an exchange's time-out.
    QVERIFY2(clock.elapsed() < kConnectTimeoutMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(entryTexts(list), QStringList{"COM4"});
    QCOMPARE(list.itemData(0, Qt::ToolTipRole).toString(), server.address());
    QVERIFY(boxes.seen().isEmpty());
    QVERIFY(!comm.PortOpen());
    QCOMPARE(comm.connectTimeout(), kConnectTimeoutMs);
    QTRY_VERIFY(!server.hasClient());
    QVERIFY(probes >= 1);
}

LUMORA_TEST_MAIN(PortDiscoveryTest)
#include "tst_port_discovery.moc"
