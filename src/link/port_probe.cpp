// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_probe.h"

#include "link/ms_comm.h"

namespace lumora {

qint32 ProbePort(MSComm& comm, qint16 port) {
    try {
        if (comm.PortOpen())
            comm.setPortOpen(false);
        comm.setCommPort(port);
        comm.setPortOpen(true);
    } catch (const CommError& error) {
        if (error.number == kCommNoSuchPort)
            return kProbeAbsent;
        if (error.number == kCommPortInUse)
            return kProbeInUse;
    }
    return kProbeFree;
}

} // namespace lumora
