// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/comm_error.h"
#include "link/network_address.h"
#include "link/port_directory.h"

#include <QTest>

using namespace lumora;

// Tests the link helpers without any device: splitting a port list, reading network entries,
// ordering port names, numbering ports from 1, reading the list from the environment, and mapping
// Qt serial and socket errors to the program's error numbers.
class PortDirectoryTest : public QObject {
    Q_OBJECT
private slots:
    void portListFromTheEnvironment_data();
    void portListFromTheEnvironment();
    void networkEntriesNameHostAndPort_data();
    void networkEntriesNameHostAndPort();
    void portNamesInStableOrder_data();
    void portNamesInStableOrder();
    void portNumbersNameDevicesFromOne_data();
    void portNumbersNameDevicesFromOne();
    void environmentReplacesTheMachinesPorts();
    void qtErrorsMapToOurNumbers_data();
    void qtErrorsMapToOurNumbers();
    void socketErrorsMapToOurNumbers_data();
    void socketErrorsMapToOurNumbers();
};

// Each row gives the text of a port list and the entries expected from it, read with "/home/user"
// as the working folder; entries are separated by colons, except for colons inside a network
// entry.
void PortDirectoryTest::portListFromTheEnvironment_data() {
    // clang-format off
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("one device") << "/dev/ttyUSB0" << QStringList{"/dev/ttyUSB0"};
    QTest::newRow("in the given order")
        << "/dev/ttyUSB1:/tmp/sim/display:/dev/ttyS0"
        << QStringList{"/dev/ttyUSB1", "/tmp/sim/display", "/dev/ttyS0"};
    // Leading, trailing and repeated colons give empty parts, which are dropped rather than kept
    // as empty entries.
    QTest::newRow("empty parts skipped") << "::/dev/a::/dev/b:" << QStringList{"/dev/a", "/dev/b"};
    // Relative parts are resolved against the working folder: "../x" from "/home/user" gives
    // "/home/x".
    QTest::newRow("relative paths from the working folder")
        << "sim/display:../x" << QStringList{"/home/user/sim/display", "/home/x"};
    // Cleaning is textual: "//" collapses to "/" and "." parts are removed.
    QTest::newRow("paths cleaned, links kept")
        << "/tmp//sim/./display" << QStringList{"/tmp/sim/display"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("an address among paths")
        << "/dev/ttyUSB0:tcp://192.168.1.50:4001:sim/display"
        << QStringList{"/dev/ttyUSB0", "tcp://192.168.1.50:4001", "/home/user/sim/display"};
    QTest::newRow("host names and IPv6 in brackets")
        << "tcp://display-hall.local:23:tcp://[fe80::1%eth0]:4001:tcp://[::1]:7"
        << QStringList{"tcp://display-hall.local:23", "tcp://[fe80::1%eth0]:4001",
                       "tcp://[::1]:7"};
    QTest::newRow("a malformed address ends at the colon after its port")
        << "tcp://host:40x1:/dev/b:tcp://host:/dev/a"
        << QStringList{"tcp://host:40x1", "/dev/b", "tcp://host:/dev/a"};
    // Unbracketed, the entry is cut at the colon after its empty "port", and the remaining "1" and
    // "4001" become relative paths.
    QTest::newRow("IPv6 without brackets splits at its colons")
        << "tcp://fe80::1:4001" << QStringList{"tcp://fe80:", "/home/user/1", "/home/user/4001"};
    // Colons inside brackets never split, so an unclosed bracket swallows every later part,
    // "/dev/b" included.
    QTest::newRow("a bracket never closed takes the rest")
        << "/dev/a:tcp://[::1:4001:/dev/b" << QStringList{"/dev/a", "tcp://[::1:4001:/dev/b"};
    // "TCP" is not an address, so it splits into three paths and "//host" is cleaned to "/host".
    QTest::newRow("only the lower-case scheme is an address")
        << "TCP://host:1" << QStringList{"/home/user/TCP", "/host", "/home/user/1"};
    // clang-format on
}

// A port of 0 in a row means the entry is no address; the host column is then unused. The rows
// require a non-empty host without "/", a port of digits only from 1 to 65535, and brackets that
// hold an IPv6 address, with its scope allowed and the brackets removed from the host.
void PortDirectoryTest::networkEntriesNameHostAndPort_data() {
    // clang-format off
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    QTest::newRow("IPv4") << "tcp://192.168.1.50:4001" << "192.168.1.50" << 4001;
    QTest::newRow("host name") << "tcp://display-hall.local:23" << "display-hall.local" << 23;
    QTest::newRow("IPv6 in brackets") << "tcp://[::1]:65535" << "::1" << 65535;
    QTest::newRow("IPv6 with a scope") << "tcp://[fe80::1%eth0]:1" << "fe80::1%eth0" << 1;
    QTest::newRow("a path") << "/dev/ttyUSB0" << "" << 0;
    QTest::newRow("no port") << "tcp://host" << "" << 0;
    QTest::newRow("empty port") << "tcp://host:" << "" << 0;
    QTest::newRow("port 0") << "tcp://host:0" << "" << 0;
    QTest::newRow("port too big") << "tcp://host:65536" << "" << 0;
    QTest::newRow("port with a sign") << "tcp://host:+23" << "" << 0;
    QTest::newRow("no host") << "tcp://:23" << "" << 0;
    QTest::newRow("a path after the host") << "tcp://host/x:23" << "" << 0;
    QTest::newRow("brackets around no IPv6") << "tcp://[host]:23" << "" << 0;
    QTest::newRow("IPv4 in brackets") << "tcp://[10.0.0.1]:23" << "" << 0;
    QTest::newRow("nothing after the bracket") << "tcp://[::1]" << "" << 0;
    // clang-format on
}

void PortDirectoryTest::networkEntriesNameHostAndPort() {
    QFETCH(QString, entry);
    QFETCH(QString, host);
    QFETCH(int, port);
    const std::optional<NetworkAddress> address = parseNetworkAddress(entry);
    // Tying has_value to port != 0 lets one column say both whether the entry parses and which
    // port it names.
    QCOMPARE(address.has_value(), port != 0);
    if (address) {
        QCOMPARE(address->host, host);
        QCOMPARE(int(address->port), port);
    }
}

void PortDirectoryTest::portListFromTheEnvironment() {
    QFETCH(QString, value);
    QFETCH(QStringList, paths);
    QCOMPARE(parsePortList(value, "/home/user"), paths);
}

// Expected order: ttyS ports first, then ttyUSB, then ttyACM, then any other kind by name; within
// a kind numbers compare as numbers, and a name with no number comes before the numbered ones.
void PortDirectoryTest::portNamesInStableOrder_data() {
    // clang-format off
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ordered");

    QTest::newRow("built-in ports, then USB adapters")
        << QStringList{"ttyACM0", "ttyUSB0", "ttyS1", "ttyS0"}
        << QStringList{"ttyS0", "ttyS1", "ttyUSB0", "ttyACM0"};
    QTest::newRow("numbers compared as numbers") << QStringList{"ttyUSB10", "ttyUSB2", "ttyUSB1"}
                                                 << QStringList{"ttyUSB1", "ttyUSB2", "ttyUSB10"};
    // Other kinds are ordered by plain name comparison: "rfcomm0" sorts before "ttyAMA0" because
    // "r" comes before "t".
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

// Port numbers count devices from 1 in the directory's order; 0, negative numbers and numbers past
// the last device give no device.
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

// When LUMORA_PORTS is set its list replaces the machine's own ports, in the order written, and a
// network entry is described by the entry text itself.
void PortDirectoryTest::environmentReplacesTheMachinesPorts() {
    qputenv("LUMORA_PORTS", "/tmp/one:tcp://10.1.2.3:4001:/tmp/two");
    PortDirectory directory = PortDirectory::fromSystem();
    QCOMPARE(directory.device(1)->path, QString("/tmp/one"));
    QCOMPARE(directory.device(2)->path, QString("tcp://10.1.2.3:4001"));
    QCOMPARE(describeDevice(*directory.device(2)), QString("tcp://10.1.2.3:4001"));
    QCOMPARE(directory.device(3)->path, QString("/tmp/two"));
    QVERIFY(!directory.device(4));

    // Set but empty: no port at all, whatever the machine has.
    qputenv("LUMORA_PORTS", "");
    QVERIFY(!PortDirectory::fromSystem().device(1));
    // Unset again so that later tests see the machine's ports.
    qunsetenv("LUMORA_PORTS");
}

// PermissionError depends on userMayOpen: if the user may open the device, the refusal means
// another handle holds it (kCommPortInUse); otherwise it is kCommAccessDenied. Read and resource
// errors both mean a lost line, and NoError maps to 0.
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

// Every way of not reaching the far end (refused, unknown host, unreachable network, time-out)
// maps to kCommNoSuchPort, so a network entry fails like a missing device; only a close by the far
// end counts as a lost line.
void PortDirectoryTest::socketErrorsMapToOurNumbers_data() {
    // clang-format off
    QTest::addColumn<QAbstractSocket::SocketError>("error");
    QTest::addColumn<int>("number");

    QTest::newRow("refused") << QAbstractSocket::ConnectionRefusedError << kCommNoSuchPort;
    QTest::newRow("no such host") << QAbstractSocket::HostNotFoundError << kCommNoSuchPort;
    QTest::newRow("unreachable") << QAbstractSocket::NetworkError << kCommNoSuchPort;
    QTest::newRow("no answer") << QAbstractSocket::SocketTimeoutError << kCommNoSuchPort;
    QTest::newRow("closed by the far end")
        << QAbstractSocket::RemoteHostClosedError << kCommLineLost;
    QTest::newRow("no rights") << QAbstractSocket::SocketAccessError << kCommFailed;
    // clang-format on
}

void PortDirectoryTest::socketErrorsMapToOurNumbers() {
    QFETCH(QAbstractSocket::SocketError, error);
    QFETCH(int, number);
    QCOMPARE(commErrorNumber(error), number);
}

QTEST_GUILESS_MAIN(PortDirectoryTest)
#include "tst_port_directory.moc"
