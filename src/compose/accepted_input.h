// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lumora {

// What the message field and the custom-text box take of a text the user types, pastes, drops
// or opens from a message file: the text up to its first line break, since a message is one
// line, less every character a message may not hold (isMessageCharacter), which would reach
// the display and the message files as "?" or as a control character that drives a terminal.
// The characters around those are kept, as typing keeps them. Each box then keeps as much of
// what is left as fits its limit.
QString acceptedInput(const QString& input);

} // namespace lumora
