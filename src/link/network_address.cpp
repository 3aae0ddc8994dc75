// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/network_address.h"

#include <QHostAddress>

namespace lumora {
namespace {

// Every network entry begins with exactly this prefix, compared case-sensitively.
const QLatin1StringView kScheme("tcp://");

// Where the host part of an entry ends: after its closing bracket, or at the first colon.
qsizetype hostEnd(QStringView list, qsizetype hostStart) {
    // An opening bracket with no closing one makes the host run to the end of the list, so the
    // caller finds no colon and no port after it.
    if (hostStart < list.size() && list.at(hostStart) == QLatin1Char('[')) {
        const qsizetype bracket = list.indexOf(QLatin1Char(']'), hostStart);
        return bracket < 0 ? list.size() : bracket + 1;
    }
    const qsizetype colon = list.indexOf(QLatin1Char(':'), hostStart);
    return colon < 0 ? list.size() : colon;
}

} // namespace

bool isNetworkEntry(QStringView entry) {
    return entry.startsWith(kScheme);
}

std::optional<NetworkAddress> parseNetworkAddress(QStringView entry) {
    if (!isNetworkEntry(entry))
        return std::nullopt;
    const qsizetype hostStart = kScheme.size();
    const qsizetype hostStop = hostEnd(entry, hostStart);
    if (hostStop >= entry.size() || entry.at(hostStop) != QLatin1Char(':'))
        return std::nullopt;
    QStringView host = entry.mid(hostStart, hostStop - hostStart);
    if (host.startsWith(QLatin1Char('['))) {
        if (!host.endsWith(QLatin1Char(']')))
            return std::nullopt;
        host = host.mid(1, host.size() - 2);
        if (QHostAddress(host.toString()).protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
    } else if (host.isEmpty() || host.contains(QLatin1Char('/')) ||
               host.contains(QLatin1Char('[')) || host.contains(QLatin1Char(']'))) {
        return std::nullopt;
    }
    const QStringView digits = entry.mid(hostStop + 1);
    bool ok = !digits.isEmpty();
    // Only the digits 0 to 9 are accepted, and an empty port fails. The range check below also
    // refuses values too long for a port.
    for (const QChar c : digits)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const uint port = ok ? digits.toUInt(&ok) : 0;
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return NetworkAddress{host.toString(), quint16(port)};
}

qsizetype networkEntryEnd(QStringView list, qsizetype from) {
    const qsizetype hostStop = hostEnd(list, from + kScheme.size());
    if (hostStop >= list.size())
        return list.size();
    // Past the colon before the port, to the colon that ends the entry.
    const qsizetype next = list.indexOf(QLatin1Char(':'), hostStop + 1);
    return next < 0 ? list.size() : next;
}

} // namespace lumora
