// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_probe.h"

#include "link/ms_comm.h"

#include <QScopeGuard>

namespace lumora {

ProbeResult ProbePort(MSComm& comm, qint16 port) {
    // A display on the network gets a short connect, so that an address that does not
    // answer holds up the start-up for a moment only.
    const int usualConnectTimeout = comm.connectTimeout();
    comm.setConnectTimeout(kProbeConnectTimeoutMs);
    const auto restore = qScopeGuard([&] { comm.setConnectTimeout(usualConnectTimeout); });
    try {
        if (comm.PortOpen())
            comm.setPortOpen(false);
        comm.setCommPort(port);
        comm.setPortOpen(true);
    } catch (const CommError& error) {
        if (error.number == kCommNoSuchPort)
            return ProbeResult::Absent;
        if (error.number == kCommPortInUse)
            return ProbeResult::InUse;
    }
    return ProbeResult::Free;
}

} // namespace lumora
