// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

// A serial device as the user should recognise it.
struct SerialDevice {
    QString path;
    QString description;
};

// Names the ports 1, 2, ... that the user picks from. On Windows port n is the system's COMn.
// Elsewhere there are no COM numbers, so the machine's serial devices are numbered once, in a
// stable order; LUMORA_PORTS (device paths separated by colons) replaces that list, which is
// how a pseudo-terminal or a device Qt does not list becomes a port.
class PortDirectory {
public:
    PortDirectory() = default;
    explicit PortDirectory(QList<SerialDevice> devices) : devices_(std::move(devices)) {}

    // Whether the directory also learns what Qt knows of each device of LUMORA_PORTS. That
    // means enumerating every terminal of the machine, which takes longer than a short
    // program's whole run; the machine's own ports are enumerated in any case.
    enum class Descriptions { Wanted, Skipped };

    // The machine's ports, or those of LUMORA_PORTS when it is set.
    static PortDirectory fromSystem(Descriptions descriptions = Descriptions::Wanted);

    // The device behind port number n; none when n names no device.
    std::optional<SerialDevice> device(int port) const;

private:
    QList<SerialDevice> devices_;
    bool systemNumbering_ = false;
};

// LUMORA_PORTS as a list of absolute paths: empty parts are skipped and relative paths are
// taken from workingDir.
QStringList parsePortList(const QString& value, const QString& workingDir);

// Device names (ttyUSB1, ttyS0, ...) ordered by kind (built-in ttyS first, then USB adapters
// ttyUSB and ttyACM, then the rest by name) and by number within a kind (ttyUSB2 before
// ttyUSB10).
QStringList orderPortNames(QStringList names);

// Whether this user may open the device for reading and writing. Qt gives the same error
// for a device held elsewhere and for one this user has no rights to; this tells them apart.
bool userMayOpen(const QString& path);

// Tooltip text for a device: its path, and Qt's description where it knows one.
QString describeDevice(const SerialDevice& device);

} // namespace lumora
