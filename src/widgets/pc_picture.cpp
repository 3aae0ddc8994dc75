// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pc_picture.h"

#include <QLinearGradient>
#include <QPainter>

namespace lumora {

QPixmap pcPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is laid out on a 59-unit grid scaled to the requested size, so every coordinate
    // below is in grid units. For example, a size of 118 gives a scale of 2.
    const qreal s = size / 59.0;
    p.scale(s, s);

    // Monitor with a blue screen, on a stand, above a keyboard.
    p.setPen(QPen(QColor(70, 70, 70), 1));
    // The monitor's casing; the screen inside it gets a blue gradient, lighter at the top.
    p.setBrush(QColor(220, 220, 210));
    p.drawRoundedRect(QRectF(6, 3, 47, 36), 3, 3);
    QLinearGradient screen(0, 7, 0, 33);
    screen.setColorAt(0, QColor(60, 110, 200));
    screen.setColorAt(1, QColor(20, 40, 110));
    p.setBrush(screen);
    p.drawRect(QRectF(10, 7, 39, 27));
    // Three light strokes of different lengths suggest lines of text on the screen.
    p.setPen(QPen(QColor(230, 240, 255), 1.5));
    p.drawLine(QPointF(14, 13), QPointF(34, 13));
    p.drawLine(QPointF(14, 18), QPointF(42, 18));
    p.drawLine(QPointF(14, 23), QPointF(28, 23));
    p.setPen(QPen(QColor(70, 70, 70), 1));
    // The stand's neck, its base, and then the keyboard, drawn top to bottom.
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(25, 39, 9, 5));
    p.drawRoundedRect(QRectF(16, 43, 27, 3), 1, 1);
    p.drawRoundedRect(QRectF(4, 48, 51, 9), 2, 2);
    p.setPen(QPen(QColor(140, 140, 130), 1));
    // One row of short key dashes at x = 8, 12, … 48, which is eleven keys, then a longer stroke
    // for the space bar.
    for (qreal x = 8; x < 52; x += 4)
        p.drawLine(QPointF(x, 51), QPointF(x + 2, 51));
    p.drawLine(QPointF(16, 54), QPointF(43, 54));
    return pixmap;
}

} // namespace lumora
