// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_list.h"

#include "link/ms_comm.h"
#include "link/port_probe.h"

namespace lumora {
namespace {

void closeIfOpen(MSComm& comm) {
    if (comm.PortOpen())
        comm.setPortOpen(false);
}

} // namespace

QString PortEntry::text() const {
    const QString name = QStringLiteral("COM%1").arg(port);
    return inUse ? name + QStringLiteral("(in use)") : name;
}

PortListing listPorts(MSComm& comm) {
    PortListing listing;
    try {
        closeIfOpen(comm);
        qsizetype freeCount = 0;
        for (qint16 port = 1; port <= kHighestProbedPort; ++port) {
            const ProbeResult result = ProbePort(comm, port);
            if (result == ProbeResult::Absent)
                continue;
            const PortEntry entry{port, result == ProbeResult::InUse,
                                  comm.directory().device(port).value_or(SerialDevice{})};
            // Free ports go in at the free count, so they stay in port order ahead of every
            // port in use whatever order the two kinds turn up in.
            listing.entries.insert(entry.inUse ? listing.entries.size() : freeCount++, entry);
        }
        closeIfOpen(comm);
    } catch (const CommError& error) {
        listing.error = error;
    }
    return listing;
}

} // namespace lumora
