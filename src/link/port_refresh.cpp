// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_refresh.h"

#include "link/ms_comm.h"
#include "link/port_numbering.h"
#include "link/port_probe.h"

#include <algorithm>

namespace lumora {
namespace {

bool isPresent(const QList<SerialDevice>& now, const QString& path) {
    return std::any_of(now.cbegin(), now.cend(),
                       [&](const SerialDevice& device) { return device.path == path; });
}

} // namespace

std::optional<PortEntry> portEntryOf(const QString& text, const PortDirectory& directory) {
    static const QLatin1StringView kInUse("(in use)");
    const bool inUse = text.endsWith(kInUse);
    const QStringView number =
        QStringView(text).mid(3, text.size() - 3 - (inUse ? kInUse.size() : 0));
    bool ok = text.startsWith(QLatin1String("COM"));
    const qint16 port = ok ? number.toShort(&ok) : qint16(0);
    const std::optional<SerialDevice> device = ok ? directory.device(port) : std::nullopt;
    if (!device)
        return std::nullopt;
    return PortEntry{port, inUse, *device};
}

QList<PortEntry> refreshPortList(MSComm& comm, PortNumbering& numbering,
                                 const QList<PortEntry>& listed, const QString& selectedPath,
                                 const QList<SerialDevice>& now) {
    QSet<int> kept;
    for (const PortEntry& entry : listed) {
        if (entry.device.path == selectedPath && !isPresent(now, selectedPath))
            kept.insert(entry.port);
    }
    QList<SerialDevice> toProbe = numbering.follow(now, kept);
    const PortDirectory directory = numbering.directory();
    QList<PortEntry> entries;
    for (const PortEntry& entry : listed) {
        if (!isPresent(now, entry.device.path)) {
            if (kept.contains(entry.port))
                entries.append({entry.port, false, entry.device, true});
        } else if (entry.gone) {
            // Back again, perhaps held by another program by now: probed as a new one is.
            toProbe.append(*directory.device(entry.port));
        } else {
            entries.append({entry.port, entry.inUse, *directory.device(entry.port)});
        }
    }

    comm.setDirectory(directory);
    const qint16 remembered = comm.CommPort();
    for (const SerialDevice& device : toProbe) {
        const qint16 port = qint16(numbering.numberOf(device.path));
        if (port > kHighestProbedPort)
            continue;
        const ProbeResult result = ProbePort(comm, port);
        if (result != ProbeResult::Absent)
            entries.append({port, result == ProbeResult::InUse, device});
    }
    if (comm.PortOpen())
        comm.setPortOpen(false);
    comm.setCommPort(remembered);

    const auto isFree = [](const PortEntry& entry) { return !entry.inUse && !entry.gone; };
    std::stable_sort(entries.begin(), entries.end(), [&](const PortEntry& a, const PortEntry& b) {
        return isFree(a) != isFree(b) ? isFree(a) : a.port < b.port;
    });
    return entries;
}

} // namespace lumora
