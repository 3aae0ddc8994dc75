// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_picture.h"

#include <QImage>
#include <QSize>

// Draws the panel as it looks: round amber LEDs on black, each lit one brighter at its centre
// and with a faint glow around it, the unlit ones faintly visible.
namespace lumora::led {

inline constexpr QRgb kPanelBackground = qRgb(0, 0, 0);

// The largest whole number of pixels from one dot to the next with which the picture fits
// the area; at least 1.
int dotPitch(QSize area, const DotPicture& picture);

// Each dot is a copy of one of two small pictures, worked out once for each pitch from the
// dot's geometry in whole numbers, with no smoothing of Qt's and no fonts, so the image is the
// same on every machine.
QImage renderPanel(const DotPicture& picture, int pitch);

} // namespace lumora::led
