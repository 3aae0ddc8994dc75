// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/port_directory.h"

#include <QList>
#include <QString>

namespace lumora {

// The machine's serial devices now, in the order the start-up numbers them (built-in ports,
// then USB adapters, then the rest; see orderPortNames), with what Qt knows of each.
//
// A testing aid: when LUMORA_TEST_DEVICES names a folder, its entries (symbolic links to
// pseudo-terminals, say) are the machine's devices instead, so that a test can make devices
// appear and vanish without hardware.
QList<SerialDevice> machineSerialDevices();

// The folder in which devices appear and vanish: /dev, or the folder of LUMORA_TEST_DEVICES.
QString deviceFolder();

} // namespace lumora
