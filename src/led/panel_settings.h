// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/live_content.h"

// What a picture of the display needs to know that the message does not say: how many
// characters the panel is wide and what its two thermometers read.
namespace lumora::led {

inline constexpr int kDefaultCharacters = 8;
inline constexpr int kMostCharacters = 40;

struct PanelSettings {
    int characters = kDefaultCharacters;
    double outsideTemperature = kDefaultOutsideTemperature;
    double insideTemperature = kDefaultInsideTemperature;
    friend bool operator==(const PanelSettings&, const PanelSettings&) = default;
};

bool isValidWidth(int characters);
bool isValidTemperature(double celsius);

// The preview's settings, kept between runs in the user's configuration folder. A value that
// is missing or out of range reads as its default.
PanelSettings loadPanelSettings();
// Writes the settings that differ from `before`, and only those, so that two windows open at
// once each keep what the user changed in them. False when they could not be written.
bool savePanelSettings(const PanelSettings& settings, const PanelSettings& before);

} // namespace lumora::led
