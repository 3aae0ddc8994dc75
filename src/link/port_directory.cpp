// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_directory.h"

#include "link/machine_devices.h"
#include "link/network_address.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSerialPortInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace lumora {
namespace {

// A sort key for a port name: a rank of its kind, the text before its trailing digits, and those
// digits as a number.
struct NameKey {
    int kindRank;
    QString kind;
    qint64 number;
};

// For "ttyUSB10", digitsAt stops at 6, giving kind "ttyUSB", number 10 and rank 1. A name without
// trailing digits keeps number -1 and so sorts before the numbered names of its kind.
NameKey keyOf(const QString& name) {
    qsizetype digitsAt = name.size();
    while (digitsAt > 0 && name.at(digitsAt - 1).isDigit())
        --digitsAt;
    NameKey key{3, name.left(digitsAt), -1};
    if (digitsAt < name.size())
        key.number = name.mid(digitsAt).toLongLong();
    // Built-in COM ports first, as on a PC their numbers came first too; then USB adapters.
    static const QStringList rankedKinds = {QStringLiteral("ttyS"), QStringLiteral("ttyUSB"),
                                            QStringLiteral("ttyACM")};
    // The kind must match exactly; any other kind, such as "ttyAMA", keeps rank 3 and sorts after
    // the three ranked ones.
    const qsizetype rank = rankedKinds.indexOf(key.kind);
    if (rank >= 0)
        key.kindRank = int(rank);
    return key;
}

// Keyed by the full system location, so the absolute paths parsePortList yields can look their
// descriptions up directly.
QHash<QString, QString> knownDescriptions(const QList<QSerialPortInfo>& ports) {
    QHash<QString, QString> descriptions;
    for (const QSerialPortInfo& info : ports)
        descriptions.insert(info.systemLocation(), info.description());
    return descriptions;
}

} // namespace

// Without LUMORA_PORTS, the directory is the machine's current devices and is marked as following
// the machine. With it, the ports are exactly the listed entries, in list order.
PortDirectory PortDirectory::fromSystem(Descriptions wanted) {
#ifdef Q_OS_WIN
    // Port n is the system's COMn; LUMORA_PORTS names no ports there.
    Q_UNUSED(wanted);
    QList<SerialDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices.append({info.portName(), info.description()});
    PortDirectory directory(devices);
    directory.systemNumbering_ = true;
    return directory;
#else
    if (!qEnvironmentVariableIsSet("LUMORA_PORTS")) {
        PortDirectory directory(machineSerialDevices());
        directory.followsMachine_ = true;
        return directory;
    }
    // Descriptions::Skipped avoids enumerating the system's ports. A listed path Qt does not know,
    // a network entry included, gets an empty description.
    const QHash<QString, QString> descriptions =
        knownDescriptions(wanted == Descriptions::Skipped ? QList<QSerialPortInfo>()
                                                          : QSerialPortInfo::availablePorts());
    QList<SerialDevice> devices;
    const QStringList paths =
        parsePortList(qEnvironmentVariable("LUMORA_PORTS"), QDir::currentPath());
    for (const QString& path : paths)
        devices.append({path, descriptions.value(path)});
    return PortDirectory(devices);
#endif
}

QString comPortName(int port) {
    return QStringLiteral("COM%1").arg(port);
}

// With system numbering, any port from 1 up yields a device named COMn, known or not; an unknown
// one has no description. Otherwise port n is entry n-1 of the list, and an entry with an empty
// path counts as no port.
std::optional<SerialDevice> PortDirectory::device(int port) const {
    if (port < 1)
        return std::nullopt;
    if (systemNumbering_) {
        const QString name = comPortName(port);
        for (const SerialDevice& known : devices_) {
            if (known.path == name)
                return known;
        }
        return SerialDevice{name, {}};
    }
    if (port > devices_.size() || devices_.at(port - 1).path.isEmpty())
        return std::nullopt;
    return devices_.at(port - 1);
}

std::optional<SerialDevice> findDevice(const QList<SerialDevice>& devices, const QString& path) {
    const auto found =
        std::find_if(devices.cbegin(), devices.cend(),
                     [&](const SerialDevice& device) { return device.path == path; });
    return found == devices.cend() ? std::nullopt : std::optional(*found);
}

// Network entries are kept verbatim. A device entry is made absolute against base and cleaned, so
// "./ttyS0" with base "/dev" becomes "/dev/ttyS0".
QString portEntryPath(const QString& entry, const QDir& base) {
    return isNetworkEntry(entry) ? entry : QDir::cleanPath(base.absoluteFilePath(entry));
}

QStringList parsePortList(const QString& value, const QString& workingDir) {
    QStringList entries;
    const QDir base(workingDir);
    qsizetype at = 0;
    while (at < value.size()) {
        if (value.at(at) == QLatin1Char(':')) {
            ++at;
            continue;
        }
        // An address holds colons of its own, so it is measured rather than split.
        if (isNetworkEntry(QStringView(value).mid(at))) {
            const qsizetype end = networkEntryEnd(value, at);
            entries.append(value.mid(at, end - at));
            at = end;
            continue;
        }
        qsizetype end = value.indexOf(QLatin1Char(':'), at);
        if (end < 0)
            end = value.size();
        entries.append(portEntryPath(value.mid(at, end - at), base));
        at = end;
    }
    return entries;
}

// The sort is stable, so names with equal keys keep their input order. Numbers compare as numbers:
// "ttyUSB1", "ttyS10", "ttyS2", "ttyACM0" become ttyS2, ttyS10, ttyUSB1, ttyACM0.
QStringList orderPortNames(QStringList names) {
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const NameKey ka = keyOf(a);
        const NameKey kb = keyOf(b);
        if (ka.kindRank != kb.kindRank)
            return ka.kindRank < kb.kindRank;
        if (ka.kind != kb.kind)
            return ka.kind < kb.kind;
        return ka.number < kb.number;
    });
    return names;
}

// The result is false only when access fails with EACCES. Any other failure, such as a missing
// file, counts as allowed, so only a real lack of rights yields an access-denied outcome. On other
// systems it is always true.
bool userMayOpen(const QString& path) {
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0 || errno != EACCES;
#else
    Q_UNUSED(path);
    return true;
#endif
}

// A device with a description reads like "/dev/ttyUSB0 (USB Serial)"; without one, only the path
// is shown.
QString describeDevice(const SerialDevice& device) {
    if (device.description.isEmpty())
        return device.path;
    return QStringLiteral("%1 (%2)").arg(device.path, device.description);
}

} // namespace lumora
