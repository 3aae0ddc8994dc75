// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace lumora {

// A display reached through a serial server or a serial-to-Ethernet converter that offers the
// line as a raw TCP port. As a port entry it is written "tcp://HOST:PORT": HOST an IPv4
// address, a host name, or an IPv6 address in brackets ("tcp://[fe80::1]:4001").
struct NetworkAddress {
    QString host;
    quint16 port = 0;
};

// Whether a port entry names a network address rather than a device path.
bool isNetworkEntry(QStringView entry);

// The address a network entry names; none when it is not a well-formed one (no host, no
// port, a port outside 1..65535, an IPv6 address without brackets).
std::optional<NetworkAddress> parseNetworkAddress(QStringView entry);

// Where the network entry that starts at `from` of a colon-separated port list ends: after
// the host (up to its closing bracket, or to the next colon), the colon and the port: up to
// the next colon. An opening bracket that is never closed takes the rest of the list.
qsizetype networkEntryEnd(QStringView list, qsizetype from);

} // namespace lumora
