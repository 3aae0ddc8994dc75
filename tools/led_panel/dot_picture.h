// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dot_font.h"

#include <QByteArray>
#include <QList>

namespace lumora::led {

inline constexpr int kPanelRows = kGlyphHeight;
// A character takes its five columns of dots and the dark one behind it.
inline constexpr int kCellWidth = kGlyphWidth + 1;

// What the panel shows at one moment: one entry for each column of dots, from the left; in
// each entry bit 0 is the top row.
struct DotPicture {
    QList<quint8> columns;

    bool isLit(int x, int y) const;
    friend bool operator==(const DotPicture&, const DotPicture&) = default;
};

// A dark panel that is this many characters wide.
DotPicture darkPanel(int characters);

// The text in the display's code page as columns of dots, kCellWidth for each byte.
QList<quint8> textColumns(const QByteArray& text);

} // namespace lumora::led
