// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/display_facts.h"

#include <QByteArray>

#include <array>

namespace lumora {

struct DisplaySlot {
    // "F" active, "D" deleted.
    char status = 'F';
    QByteArray text;
};

// The simulated display keeps the display's ten messages, slot codes 0 to 9; a read reply pads
// a slot's text to the most a slot holds.
using DisplaySlots = std::array<DisplaySlot, kSlotCount>;

} // namespace lumora
