// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontDatabase>

namespace lumora {

// The windows were drawn up for an 8-point sans-serif: captions sized for it are cut off in a
// desktop's larger default font, so the fixed-size windows keep to that size.
inline QFont designFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace lumora
