// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel_painter.h"

#include <algorithm>

namespace lumora::led {
namespace {

// Which pixels of a pitch x pitch square a dot covers: a disc three quarters of the pitch
// across, centred in the square, so that a dark gap stays between lit dots. Pixel (i, j) is in
// when its centre is, which in whole numbers reads
// 16 * ((2i + 1 - pitch)^2 + (2j + 1 - pitch)^2) <= 9 * pitch^2.
QList<bool> dotShape(int pitch) {
    QList<bool> inside(qsizetype(pitch) * pitch);
    for (int j = 0; j < pitch; ++j) {
        for (int i = 0; i < pitch; ++i) {
            const int dx = 2 * i + 1 - pitch;
            const int dy = 2 * j + 1 - pitch;
            inside[j * pitch + i] = 16 * (dx * dx + dy * dy) <= 9 * pitch * pitch;
        }
    }
    return inside;
}

} // namespace

int dotPitch(QSize area, const DotPicture& picture) {
    const int columns = std::max<int>(1, int(picture.columns.size()));
    return std::max(1, std::min(area.width() / columns, area.height() / kPanelRows));
}

QImage renderPanel(const DotPicture& picture, int pitch) {
    const int columns = int(picture.columns.size());
    QImage image(columns * pitch, kPanelRows * pitch, QImage::Format_RGB32);
    image.fill(kPanelBackground);
    const QList<bool> shape = dotShape(pitch);
    for (int y = 0; y < kPanelRows; ++y) {
        for (int j = 0; j < pitch; ++j) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y * pitch + j));
            for (int x = 0; x < columns; ++x) {
                const QRgb colour = picture.isLit(x, y) ? kLitDot : kUnlitDot;
                for (int i = 0; i < pitch; ++i) {
                    if (shape[j * pitch + i])
                        line[x * pitch + i] = colour;
                }
            }
        }
    }
    return image;
}

} // namespace lumora::led
