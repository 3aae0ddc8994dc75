// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lumora {

// What the message field and the custom-text box take of a text the user types, pastes or
// drops: the text up to its first line break, since a message is one line, and up to its
// first character the display cannot show, which would otherwise reach the display and the
// message files as "?". Each box then keeps as much of it as fits its limit.
QString acceptedInput(const QString& input);

} // namespace lumora
