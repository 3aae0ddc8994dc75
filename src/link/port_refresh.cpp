// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_refresh.h"

#include "link/ms_comm.h"
#include "link/port_numbering.h"

#include <optional>

namespace lumora {

QList<PortEntry> refreshPortList(MSComm& comm, PortNumbering& numbering,
                                 const QList<PortEntry>& listed, const QString& selectedPath,
                                 const QList<SerialDevice>& now) {
    QSet<int> kept;
    // The selected entry's number is kept only when its device has vanished, so follow() leaves
    // that number with it.
    for (const PortEntry& entry : listed) {
        if (entry.device.path == selectedPath && !findDevice(now, selectedPath))
            kept.insert(entry.port);
    }
    // toProbe starts with the devices that follow() just numbered.
    QList<SerialDevice> toProbe = numbering.follow(now, kept);
    const PortDirectory directory = numbering.directory();
    QList<PortEntry> entries;
    for (const PortEntry& entry : listed) {
        // There are three cases. A vanished device is dropped unless its number was kept, in which
        // case it stays as gone. A gone entry whose device is back is probed again. Any other
        // entry keeps its in-use state unprobed and takes its device from the new directory.
        if (!findDevice(now, entry.device.path)) {
            if (kept.contains(entry.port))
                entries.append({entry.port, false, entry.device, true});
        } else if (entry.gone) {
            // Back again, perhaps held by another program by now: probed as a new one is.
            toProbe.append(*directory.device(entry.port));
        } else {
            entries.append({entry.port, entry.inUse, *directory.device(entry.port)});
        }
    }

    // The control gets the new directory before probing, so each port number opens the device it
    // now names.
    comm.setDirectory(directory);
    const qint16 remembered = comm.CommPort();
    for (const SerialDevice& device : toProbe) {
        const qint16 port = qint16(numbering.numberOf(device.path));
        // Numbers above kHighestProbedPort are left out, as in listPorts.
        if (port > kHighestProbedPort)
            continue;
        if (const std::optional<PortEntry> entry = probeEntry(comm, port, device))
            entries.append(*entry);
    }
    closeIfOpen(comm);
    comm.setCommPort(remembered);
    orderPortEntries(entries);
    return entries;
}

} // namespace lumora
