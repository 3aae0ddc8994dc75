// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_probe.h"

#include "link/ms_comm.h"

namespace lumora {

ProbeResult ProbePort(MSComm& comm, qint16 port) {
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
