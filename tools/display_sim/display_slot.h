// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <array>

namespace lumora {

// The simulated display keeps ten messages, slot codes 0 to 9.
inline constexpr int kDisplaySlotCount = 10;
// The most a slot holds, and the length a Read reply pads its text to.
inline constexpr int kDisplayTextLength = 250;

struct DisplaySlot {
    // "F" active, "D" deleted.
    char status = 'F';
    QByteArray text;
};

using DisplaySlots = std::array<DisplaySlot, kDisplaySlotCount>;

} // namespace lumora
