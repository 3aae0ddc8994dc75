// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora {

// Effects other than "Running" show at most this many custom characters at once.
inline constexpr int kShortEffectTextLength = 8;

// How many characters the custom text may hold: what still fits in the message field after
// the effect code and the wait suffix (3 characters kept back), capped at 250 for "Running"
// and at 8 for every other effect; never below 0.
int customTextLimit(int effect, int roomLeft);

} // namespace lumora
