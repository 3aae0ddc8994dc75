// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace lumora {

class MSComm;

// How long a probe waits for a display on the network to take the connection.
inline constexpr int kProbeConnectTimeoutMs = 500;

// What a probe found behind a port number.
enum class ProbeResult : qint32 { Free = 0, InUse = 1, Absent = 2 };

// Tries to open the port: Free when it opened (or failed for a reason other than the two
// below), InUse when another program holds it, Absent when there is no such port (for a display
// on the network: the address refuses or does not answer within the short bound above). A port
// that opened is left open; the next probe closes it. Shows nothing.
ProbeResult ProbePort(MSComm& comm, qint16 port);

} // namespace lumora
