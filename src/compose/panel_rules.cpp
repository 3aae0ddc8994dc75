// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/panel_rules.h"

#include "compose/command_language.h"
#include "link/display_facts.h"

#include <algorithm>

namespace lumora {

int customTextLimit(int effect, int roomLeft) {
    const int cap = effect == kRunningEffect ? kMaxMessageLength : kShortEffectTextLength;
    return std::max(0, std::min(cap, roomLeft - 3));
}

} // namespace lumora
