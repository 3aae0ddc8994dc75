// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_font.h"

#include <QByteArray>
#include <QList>

namespace lumora::led {

inline constexpr int kPanelRows = kGlyphHeight;

// What the panel shows at one moment: one entry for each column of dots, from the left; in
// each entry bit 0 is the top row.
struct DotPicture {
    QList<quint8> columns;

    bool isLit(int x, int y) const;
    friend bool operator==(const DotPicture&, const DotPicture&) = default;
};

// A dark panel that is this many characters wide.
DotPicture darkPanel(int characters);

} // namespace lumora::led
