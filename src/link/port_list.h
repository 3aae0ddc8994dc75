// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/comm_error.h"
#include "link/port_directory.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

class MSComm;

// Port numbers 1 to 20 are probed; higher ones are never listed.
inline constexpr qint16 kHighestProbedPort = 20;

// One entry of the port list.
struct PortEntry {
    qint16 port = 0; // n of COMn
    bool inUse = false;
    SerialDevice device;
    // The selected port once its device went away while the program runs.
    bool gone = false;

    // "COMn", "COMn(in use)" for a port another program holds, "COMn(gone)" for a gone one.
    QString text() const;
    // The port number of a free port; 0 for a port in use or gone, and 0 names no port, so
    // choosing that entry leads to "not exist".
    qint16 itemValue() const { return inUse || gone ? qint16(0) : port; }

    bool operator==(const PortEntry&) const = default;
};

struct PortListing {
    // The free ports in port order, then the ports in use in port order.
    QList<PortEntry> entries;
    // The failure outside a probe that ended the listing early; the entries found before it
    // stay.
    std::optional<CommError> error;
};

// Probes the port: the entry of a free port or one in use, with `device` behind it; nothing
// for an absent port. The port may be left open.
std::optional<PortEntry> probeEntry(MSComm& comm, qint16 port, const SerialDevice& device);

// Free ports first, then the others (in use, gone), each kind in port order.
void orderPortEntries(QList<PortEntry>& entries);

// Closes the port if a probe left it open.
void closeIfOpen(MSComm& comm);

// Probes ports 1 to kHighestProbedPort and lists those that opened and those held elsewhere;
// absent ports are left out. The port is left closed, with the number of the last probe.
PortListing listPorts(MSComm& comm);

} // namespace lumora
