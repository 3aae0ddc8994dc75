// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

namespace lumora {

// The ten ready-made messages; the user sees them numbered 1 to 10.
std::span<const char* const> presetMessages();

} // namespace lumora
