// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_slot.h"

#include <QString>

namespace lumora {

// The simulated display's slots in a file, so that they survive restarts: JSON,
// {"slots": [{"status": "F", "text": "<hex>"}, ...]}, the ten slots by code.

// False with error set when the file cannot be read or does not hold ten sound slots; the
// slots are then left as they were.
bool readSlotFile(const QString& file, DisplaySlots& memory, QString& error);
// Written beside the old file and renamed over it, so a crash never leaves half a file. A
// failure is only warned of: the display plays on with the slots it has.
void writeSlotFile(const QString& file, const DisplaySlots& memory);

} // namespace lumora
