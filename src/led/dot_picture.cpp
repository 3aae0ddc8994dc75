// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/dot_picture.h"

namespace lumora::led {

// Any point off the columns or below the panel's rows counts as dark.
bool DotPicture::isLit(int x, int y) const {
    return x >= 0 && x < columns.size() && y >= 0 && y < kPanelRows && (columns[x] >> y & 1);
}

// Sixteen characters give 96 dark columns.
DotPicture darkPanel(int characters) {
    return DotPicture{QList<quint8>(qsizetype(characters) * kCellWidth, 0)};
}

} // namespace lumora::led
