// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_refresh.h"

#include "link/ms_comm.h"
#include "link/port_list.h"
#include "link/port_numbering.h"
#include "link/port_probe.h"

#include <algorithm>

namespace lumora {
namespace {

bool isPresent(const QList<SerialDevice>& now, const QString& path) {
    return std::any_of(now.cbegin(), now.cend(),
                       [&](const SerialDevice& device) { return device.path == path; });
}

std::optional<ListedPort::State> probed(MSComm& comm, qint16 port) {
    switch (ProbePort(comm, port)) {
    case ProbeResult::Free:
        return ListedPort::State::Free;
    case ProbeResult::InUse:
        return ListedPort::State::InUse;
    case ProbeResult::Absent:
        break;
    }
    return std::nullopt;
}

} // namespace

QString ListedPort::text() const {
    const QString name = QStringLiteral("COM%1").arg(port);
    switch (state) {
    case State::Free:
        break;
    case State::InUse:
        return name + QStringLiteral("(in use)");
    case State::Gone:
        return name + QStringLiteral("(gone)");
    }
    return name;
}

std::optional<ListedPort> listedPortOf(const QString& text, const PortDirectory& directory) {
    static const QLatin1StringView kInUse("(in use)");
    const bool inUse = text.endsWith(kInUse);
    const QStringView number =
        QStringView(text).mid(3, text.size() - 3 - (inUse ? kInUse.size() : 0));
    bool ok = text.startsWith(QLatin1String("COM"));
    const qint16 port = ok ? qint16(number.toShort(&ok)) : 0;
    const std::optional<SerialDevice> device = ok ? directory.device(port) : std::nullopt;
    if (!device)
        return std::nullopt;
    return ListedPort{port, inUse ? ListedPort::State::InUse : ListedPort::State::Free, *device};
}

QList<ListedPort> refreshPortList(MSComm& comm, PortNumbering& numbering,
                                  const QList<ListedPort>& listed, const QString& selectedPath,
                                  const QList<SerialDevice>& now) {
    QSet<int> kept;
    for (const ListedPort& entry : listed) {
        if (entry.device.path == selectedPath && !isPresent(now, selectedPath))
            kept.insert(entry.port);
    }
    QList<SerialDevice> toProbe = numbering.follow(now, kept);
    const PortDirectory directory = numbering.directory();
    QList<ListedPort> entries;
    for (const ListedPort& entry : listed) {
        if (!isPresent(now, entry.device.path)) {
            if (kept.contains(entry.port))
                entries.append({entry.port, ListedPort::State::Gone, entry.device});
        } else if (entry.state == ListedPort::State::Gone) {
            // Back again, perhaps held by another program by now: probed as a new one is.
            toProbe.append(*directory.device(entry.port));
        } else {
            entries.append({entry.port, entry.state, *directory.device(entry.port)});
        }
    }

    comm.setDirectory(directory);
    const qint16 remembered = comm.CommPort();
    for (const SerialDevice& device : toProbe) {
        const qint16 port = qint16(numbering.numberOf(device.path));
        if (port > kHighestProbedPort)
            continue;
        if (const std::optional<ListedPort::State> state = probed(comm, port))
            entries.append({port, *state, device});
    }
    if (comm.PortOpen())
        comm.setPortOpen(false);
    comm.setCommPort(remembered);

    std::stable_sort(entries.begin(), entries.end(), [](const ListedPort& a, const ListedPort& b) {
        const bool aFree = a.state == ListedPort::State::Free;
        const bool bFree = b.state == ListedPort::State::Free;
        return aFree != bFree ? aFree : a.port < b.port;
    });
    return entries;
}

} // namespace lumora
