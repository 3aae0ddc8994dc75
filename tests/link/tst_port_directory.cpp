// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/comm_error.h"
#include "link/port_directory.h"

#include <QTest>

using namespace lumora;

class PortDirectoryTest : public QObject {
    Q_OBJECT
private slots:
    void portListFromTheEnvironment_data();
    void portListFromTheEnvironment();
    void portNamesInStableOrder_data();
    void portNamesInStableOrder();
    void portNumbersNameDevicesFromOne_data();
    void portNumbersNameDevicesFromOne();
    void environmentReplacesTheMachinesPorts();
    void qtErrorsMapToOurNumbers_data();
    void qtErrorsMapToOurNumbers();
};

void PortDirectoryTest::portListFromTheEnvironment_data() {
    // clang-format off
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("one device") << "/dev/ttyUSB0" << QStringList{"/dev/ttyUSB0"};
    QTest::newRow("in the given order")
        << "/dev/ttyUSB1:/tmp/sim/display:/dev/ttyS0"
        << QStringList{"/dev/ttyUSB1", "/tmp/sim/display", "/dev/ttyS0"};
    QTest::newRow("empty parts skipped") << "::/dev/a::/dev/b:" << QStringList{"/dev/a", "/dev/b"};
    QTest::newRow("relative paths from the working folder")
        << "sim/display:../x" << QStringList{"/home/user/sim/display", "/home/x"};
    QTest::newRow("paths cleaned, links kept")
        << "/tmp//sim/./display" << QStringList{"/tmp/sim/display"};
    QTest::newRow("empty") << "" << QStringList{};
    // clang-format on
}

void PortDirectoryTest::portListFromTheEnvironment() {
    QFETCH(QString, value);
    QFETCH(QStringList, paths);
    QCOMPARE(parsePortList(value, "/home/user"), paths);
}

void PortDirectoryTest::portNamesInStableOrder_data() {
    // clang-format off
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ordered");

    QTest::newRow("built-in ports, then USB adapters")
        << QStringList{"ttyACM0", "ttyUSB0", "ttyS1", "ttyS0"}
        << QStringList{"ttyS0", "ttyS1", "ttyUSB0", "ttyACM0"};
    QTest::newRow("numbers compared as numbers") << QStringList{"ttyUSB10", "ttyUSB2", "ttyUSB1"}
                                                 << QStringList{"ttyUSB1", "ttyUSB2", "ttyUSB10"};
    QTest::newRow("other kinds last, by name")
        << QStringList{"ttyXRUSB0", "ttyAMA0", "ttyS0", "rfcomm0"}
        << QStringList{"ttyS0", "rfcomm0", "ttyAMA0", "ttyXRUSB0"};
    QTest::newRow("a name without number before its numbered kind")
        << QStringList{"ttyS1", "ttyS"} << QStringList{"ttyS", "ttyS1"};
    // clang-format on
}

void PortDirectoryTest::portNamesInStableOrder() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, ordered);
    QCOMPARE(orderPortNames(names), ordered);
}

void PortDirectoryTest::portNumbersNameDevicesFromOne_data() {
    // clang-format off
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");

    QTest::newRow("port 1 is the first device") << 1 << "/dev/ttyS0";
    QTest::newRow("port 3 is the last device") << 3 << "/tmp/display";
    QTest::newRow("port 0 names nothing") << 0 << "";
    QTest::newRow("past the last device") << 4 << "";
    QTest::newRow("negative") << -1 << "";
    // clang-format on
}

void PortDirectoryTest::portNumbersNameDevicesFromOne() {
    QFETCH(int, port);
    QFETCH(QString, path);
    const PortDirectory directory(
        {{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}, {"/tmp/display", ""}});
    const std::optional<SerialDevice> device = directory.device(port);
    QCOMPARE(device.has_value(), !path.isEmpty());
    if (device)
        QCOMPARE(device->path, path);
}

void PortDirectoryTest::environmentReplacesTheMachinesPorts() {
    qputenv("LUMORA_PORTS", "/tmp/one:/tmp/two");
    PortDirectory directory = PortDirectory::fromSystem();
    QCOMPARE(directory.device(1)->path, QString("/tmp/one"));
    QCOMPARE(directory.device(2)->path, QString("/tmp/two"));
    QVERIFY(!directory.device(3));

    // Set but empty: no port at all, whatever the machine has.
    qputenv("LUMORA_PORTS", "");
    QVERIFY(!PortDirectory::fromSystem().device(1));
    qunsetenv("LUMORA_PORTS");
}

void PortDirectoryTest::qtErrorsMapToOurNumbers_data() {
    // clang-format off
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<bool>("userMayOpen");
    QTest::addColumn<int>("number");

    QTest::newRow("no error") << QSerialPort::NoError << true << 0;
    QTest::newRow("no such device") << QSerialPort::DeviceNotFoundError << true << kCommNoSuchPort;
    QTest::newRow("held elsewhere") << QSerialPort::PermissionError << true << kCommPortInUse;
    QTest::newRow("no rights") << QSerialPort::PermissionError << false << kCommAccessDenied;
    QTest::newRow("line gone on read") << QSerialPort::ReadError << true << kCommLineLost;
    QTest::newRow("line gone") << QSerialPort::ResourceError << true << kCommLineLost;
    QTest::newRow("not a serial device")
        << QSerialPort::UnsupportedOperationError << true << kCommSetupFailed;
    QTest::newRow("unknown") << QSerialPort::UnknownError << true << kCommFailed;
    // clang-format on
}

void PortDirectoryTest::qtErrorsMapToOurNumbers() {
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(bool, userMayOpen);
    QFETCH(int, number);
    QCOMPARE(commErrorNumber(error, userMayOpen), number);
}

QTEST_GUILESS_MAIN(PortDirectoryTest)
#include "tst_port_directory.moc"
