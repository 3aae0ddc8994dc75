// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/machine_devices.h"

#include <QDir>
#include <QHash>
#include <QSerialPortInfo>

namespace lumora {
namespace {

// Only whether the variable is set counts here, not what it holds.
bool testDevicesNamed() {
    return qEnvironmentVariableIsSet("LUMORA_TEST_DEVICES");
}

// Every entry of the folder counts as a device, including system entries such as device nodes and
// links but not "." or "..". Each gets its full path and no description, in the order
// orderPortNames gives the bare names.
QList<SerialDevice> testDevices() {
    const QDir folder(deviceFolder());
    QList<SerialDevice> devices;
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : orderPortNames(names))
        devices.append({folder.filePath(name), {}});
    return devices;
}

} // namespace

QList<SerialDevice> machineSerialDevices() {
    if (testDevicesNamed())
        return testDevices();
    // Keyed by the bare port name (such as "ttyUSB0") so orderPortNames can sort names, not paths.
    // Two infos with the same name keep only the last one inserted.
    QHash<QString, QSerialPortInfo> byName;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        byName.insert(info.portName(), info);
    QList<SerialDevice> devices;
    for (const QString& name : orderPortNames(byName.keys())) {
        const QSerialPortInfo& info = byName[name];
        // The name only picks the info; the device itself is its system location, described as Qt
        // describes it.
        devices.append({info.systemLocation(), info.description()});
    }
    return devices;
}

QString deviceFolder() {
    return testDevicesNamed() ? qEnvironmentVariable("LUMORA_TEST_DEVICES")
                              : QStringLiteral("/dev");
}

} // namespace lumora
