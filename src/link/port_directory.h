// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora {

// A serial device as the user should recognise it. Its path may also be a network address
// ("tcp://HOST:PORT", see network_address.h).
struct SerialDevice {
    QString path;
    QString description;

    bool operator==(const SerialDevice&) const = default;
};

// "COMn": the name the user knows port n by, in the window's list and in lumoractl.
QString comPortName(int port);

// Names the ports 1, 2, ... that the user picks from. On Windows port n is the system's COMn.
// Elsewhere there are no COM numbers, so the machine's serial devices are numbered at
// start-up, in a stable order, and keep their numbers while they come and go
// (PortNumbering); LUMORA_PORTS (device paths and network addresses separated by colons)
// replaces that list for good, which is how a pseudo-terminal, a device Qt does not list or a
// display on the network becomes a port.
class PortDirectory {
public:
    PortDirectory() = default;
    // Port n is the n-th device; a device with an empty path leaves its number to none.
    explicit PortDirectory(QList<SerialDevice> devices) : devices_(std::move(devices)) {}

    // Whether the directory also learns what Qt knows of each device of LUMORA_PORTS. That
    // means enumerating every terminal of the machine, which takes longer than a short
    // program's whole run; the machine's own ports are enumerated in any case.
    enum class Descriptions { Wanted, Skipped };

    // The machine's ports, or those of LUMORA_PORTS when it is set.
    static PortDirectory fromSystem(Descriptions descriptions = Descriptions::Wanted);

    // The device behind port number n; none when n names no device.
    std::optional<SerialDevice> device(int port) const;
    // The highest number that may name a device.
    int highestPort() const { return int(devices_.size()); }
    // Whether these are the machine's devices, which come and go; not when LUMORA_PORTS
    // fixed them, nor on Windows, where the system numbers them.
    bool followsTheMachine() const { return followsMachine_; }

private:
    QList<SerialDevice> devices_;
    bool systemNumbering_ = false;
    bool followsMachine_ = false;
};

// The device at this path among `devices`, if it is there.
std::optional<SerialDevice> findDevice(const QList<SerialDevice>& devices, const QString& path);

// One port entry as given by the user: a network address ("tcp://...") kept as written, a
// device path made absolute from `base`.
QString portEntryPath(const QString& entry, const QDir& base);

// LUMORA_PORTS as a list of port entries: empty parts are skipped, relative paths are taken
// from workingDir, and an entry that starts with "tcp://" is a network address, kept as
// written, whose own colons do not split it.
QStringList parsePortList(const QString& value, const QString& workingDir);

// Device names (ttyUSB1, ttyS0, ...) ordered by kind (built-in ttyS first, then USB adapters
// ttyUSB and ttyACM, then the rest by name) and by number within a kind (ttyUSB2 before
// ttyUSB10).
QStringList orderPortNames(QStringList names);

// Whether this user may open the device for reading and writing. Qt gives the same error
// for a device held elsewhere and for one this user has no rights to; this tells them apart.
bool userMayOpen(const QString& path);

// Tooltip text for a device: its path (or address), and Qt's description where it knows one.
QString describeDevice(const SerialDevice& device);

} // namespace lumora
