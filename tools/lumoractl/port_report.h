// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/port_list.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

// The machine's serial ports as lumoractl tells them: the ports command lists them, and a port
// that does not exist is answered with the ones that do.
namespace lumoractl {

// Probes the ports as the window numbers them (LUMORA_PORTS is honoured); listing opens ports
// but sends nothing.
lumora::PortListing listMachinePorts();

// Its name (COMn), its device and "free" or "in use".
QStringList portFields(const lumora::PortEntry& entry);
// Each port with name, number, device, description and state.
QJsonArray portsJson(const lumora::PortListing& listing);
// The ports on one line, for a message: "The ports there are: COM1 (/dev/ttyUSB0, free)."
QString portsLine(const lumora::PortListing& listing);

} // namespace lumoractl
