// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/protocol.h"

#include <QString>
#include <QStringList>

// The words for what went wrong with the port or the display, the same in the window's boxes
// and on lumoractl's standard error.
namespace lumora {

inline constexpr char kNotRespondingText[] = "The display is not responding!";

// What Connect/Test says when the display does not answer it, or answers anything but "O".
QStringList notRespondingWithReasons();

// Why the port could not be used, for the outcomes that name it (no such port, in use, access
// denied, with how to get the rights to the device); empty for every other outcome. device is
// the path behind the port.
QStringList portTroubleText(Outcome outcome, const QString& device);

} // namespace lumora
