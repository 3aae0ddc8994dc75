// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_picture.h"

#include <QImage>
#include <QSize>

// Draws the panel as it looks: round amber dots on black, the unlit ones faintly visible.
namespace lumora::led {

// The amber of the display in the main window's picture.
inline constexpr QRgb kLitDot = qRgb(255, 170, 30);
inline constexpr QRgb kUnlitDot = qRgb(48, 30, 10);
inline constexpr QRgb kPanelBackground = qRgb(0, 0, 0);

// The largest whole number of pixels from one dot to the next with which the picture fits
// the area; at least 1.
int dotPitch(QSize area, const DotPicture& picture);

// Every pixel is set by whole-number arithmetic, with no smoothing and no fonts, so the image
// is the same on every machine.
QImage renderPanel(const DotPicture& picture, int pitch);

} // namespace lumora::led
