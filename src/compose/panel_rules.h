// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lumora {

// Effects other than "Running" show at most this many custom characters at once.
inline constexpr int kShortEffectTextLength = 8;

// What the composer says to a custom text too long for any effect but "Running"; lumoractl's
// compose says the same.
QString longCustomTextText();

// How many characters the custom text may hold: the room left in the message field less 3,
// capped at the message length for "Running" and at 8 for every other effect; never below 0. The 3
// is the panel's rule, not the size of what Add puts around the text: the effect code and the wait
// suffix take up to 6 characters, and the field keeps only what fits of a longer fragment.
int customTextLimit(int effect, int roomLeft);

} // namespace lumora
