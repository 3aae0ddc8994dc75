// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/panel_settings.h"

#include <QSettings>

#include <cmath>

namespace lumora::led {
namespace {

const char* const kWidthKey = "preview/characters";
const char* const kOutsideKey = "preview/outsideTemperature";
const char* const kInsideKey = "preview/insideTemperature";

// Load and save each open their own handle on the same store, so they share the stored values but
// no object.
QSettings storedSettings() {
    return QSettings(QStringLiteral("lumora"), QStringLiteral("lumora"));
}

} // namespace

bool isValidWidth(int characters) {
    return characters >= 1 && characters <= kMostCharacters;
}

bool isValidTemperature(double celsius) {
    // std::abs bounds both signs at once, and a NaN fails the comparison, so it counts as invalid
    // too.
    return std::abs(celsius) <= kHighestTemperature;
}

PanelSettings loadPanelSettings() {
    const QSettings stored = storedSettings();
    PanelSettings settings;
    bool ok = false;
    // toInt sets ok to false when the key is missing or holds no number, so such a value keeps the
    // default just as an out-of-range one does: a stored 41 fails isValidWidth and leaves the
    // width at 8.
    const int characters = stored.value(kWidthKey).toInt(&ok);
    if (ok && isValidWidth(characters))
        settings.characters = characters;
    // ok is reused, and each conversion overwrites it, so every check sees only its own result.
    const double outside = stored.value(kOutsideKey).toDouble(&ok);
    if (ok && isValidTemperature(outside))
        settings.outsideTemperature = outside;
    const double inside = stored.value(kInsideKey).toDouble(&ok);
    if (ok && isValidTemperature(inside))
        settings.insideTemperature = inside;
    return settings;
}

bool savePanelSettings(const PanelSettings& settings, const PanelSettings& before) {
    QSettings stored = storedSettings();
    // A field equal to its value in before is never written, even when the store holds something
    // else, so a value another window stored for it survives.
    if (settings.characters != before.characters)
        stored.setValue(kWidthKey, settings.characters);
    if (settings.outsideTemperature != before.outsideTemperature)
        stored.setValue(kOutsideKey, settings.outsideTemperature);
    if (settings.insideTemperature != before.insideTemperature)
        stored.setValue(kInsideKey, settings.insideTemperature);
    // sync runs before status is read, so the return value also covers the write to disk.
    stored.sync();
    return stored.status() == QSettings::NoError;
}

} // namespace lumora::led
