// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/panel_rules.h"

#include "compose/command_language.h"
#include "link/display_facts.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumora {

QString longCustomTextText() {
    return QCoreApplication::translate(
        "PanelRules",
        "The custom text is longer than 8 symbols! Only Running text effect is available.");
}

int customTextLimit(int effect, int roomLeft) {
    const int cap = effect == kRunningEffect ? kMaxMessageLength : kShortEffectTextLength;
    // For effect 3 with 20 characters left, the limit is min(8, 17) = 8. With 2 left, 2 - 3 = -1
    // is raised to 0, and the panel then disables the custom box.
    return std::max(0, std::min(cap, roomLeft - 3));
}

} // namespace lumora
