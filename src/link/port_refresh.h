// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/port_directory.h"
#include "link/port_list.h"

#include <QList>
#include <QString>

namespace lumora {

class MSComm;
class PortNumbering;

// The port list once the machine's devices are as in `now` (in start-up order). Devices that
// stayed keep their numbers and entries, unprobed; only the new ones are probed, which is the
// only time a port is opened (opening may reset the device behind it). A vanished device
// leaves the list, unless it is the selected one, which stays as gone. Free ports come first
// in port order, then the others in port order. The port control gets the new numbering and
// is left closed with the port number it had.
QList<PortEntry> refreshPortList(MSComm& comm, PortNumbering& numbering,
                                 const QList<PortEntry>& listed, const QString& selectedPath,
                                 const QList<SerialDevice>& now);

} // namespace lumora
