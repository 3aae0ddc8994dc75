// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_list.h"

#include "link/ms_comm.h"
#include "link/port_probe.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumora {

// Probes leave an opened port open, so this closes it before the first probe and again after the
// last, in listPorts and refreshPortList alike.
void closeIfOpen(MSComm& comm) {
    if (comm.PortOpen())
        comm.setPortOpen(false);
}

// Any result but Absent makes an entry. ProbePort counts a failure other than "no such port" or
// "in use" as Free, so such a port is listed as free under its own number.
std::optional<PortEntry> probeEntry(MSComm& comm, qint16 port, const SerialDevice& device) {
    const ProbeResult result = ProbePort(comm, port);
    if (result == ProbeResult::Absent)
        return std::nullopt;
    return PortEntry{port, result == ProbeResult::InUse, device};
}

void orderPortEntries(QList<PortEntry>& entries) {
    const auto isFree = [](const PortEntry& entry) { return !entry.inUse && !entry.gone; };
    // Free entries (neither in use nor gone) come before the rest, each group by port number. For
    // example, COM3(in use), COM5, COM2 become COM2, COM5, COM3(in use).
    std::stable_sort(entries.begin(), entries.end(), [&](const PortEntry& a, const PortEntry& b) {
        return isFree(a) != isFree(b) ? isFree(a) : a.port < b.port;
    });
}

QString PortEntry::text() const {
    const QString name = comPortName(port);
    // Gone is checked first, so an entry that is both gone and in use reads "(gone)".
    if (gone)
        return name + QCoreApplication::translate("PortList", "(gone)");
    return inUse ? name + QCoreApplication::translate("PortList", "(in use)") : name;
}

PortListing listPorts(MSComm& comm) {
    PortListing listing;
    try {
        closeIfOpen(comm);
        for (qint16 port = 1; port <= kHighestProbedPort; ++port) {
            // A number the directory names no device for is still probed, with an empty device
            // behind it.
            const SerialDevice device = comm.directory().device(port).value_or(SerialDevice{});
            if (const std::optional<PortEntry> entry = probeEntry(comm, port, device))
                listing.entries.append(*entry);
        }
        closeIfOpen(comm);
    } catch (const CommError& error) {
        // A CommError raised outside a probe ends the loop; the entries found so far are kept, and
        // they are still ordered below.
        listing.error = error;
    }
    orderPortEntries(listing.entries);
    return listing;
}

} // namespace lumora
