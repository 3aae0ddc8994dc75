// SPDX-License-Identifier: GPL-3.0-or-later
#include "dot_picture.h"

namespace lumora::led {

bool DotPicture::isLit(int x, int y) const {
    // Any position off the picture reads as dark; otherwise row y is bit y of column x.
    return x >= 0 && x < columns.size() && y >= 0 && y < kPanelRows && (columns[x] >> y & 1);
}

DotPicture darkPanel(int characters) {
    // Six zero columns for each character, the same width textColumns gives each byte.
    return DotPicture{QList<quint8>(qsizetype(characters) * kCellWidth, 0)};
}

QList<quint8> textColumns(const QByteArray& text) {
    QList<quint8> columns;
    columns.reserve(text.size() * kCellWidth);
    for (const char byte : text) {
        const Glyph rows = glyph(quint8(byte));
        // Bit 4 is the leftmost dot, so counting down from it gives the columns left to right, and
        // row y goes into bit y.
        for (int bit = kGlyphWidth - 1; bit >= 0; --bit) {
            quint8 column = 0;
            for (int y = 0; y < kGlyphHeight; ++y)
                column = quint8(column | ((rows[std::size_t(y)] >> bit & 1) << y));
            columns.append(column);
        }
        // The blank spacer column, so two bytes give 12 columns.
        columns.append(0);
    }
    return columns;
}

} // namespace lumora::led
