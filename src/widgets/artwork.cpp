// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/artwork.h"

#include "led/dot_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumora {
namespace {

void paintDots(QPainter& painter, const QRectF& area, const QString& text, QColor lit) {
    // The text is uppercased and taken as Latin-1 before the dot font turns it into one byte of
    // lit bits per column.
    const QList<quint8> columns = led::textColumns(text.toUpper().toLatin1());
    const int rows = 9; // a blank row above and below the glyphs
    // The cells are square: the height is split into 9 rows, and as many columns of that pitch as
    // fit go across.
    const qreal pitch = area.height() / rows;
    const int visible = int(area.width() / pitch);
    // The glyph columns are centred. For example, a 90 x 18 face gives a pitch of 2 and 45 visible
    // columns, so 5 glyph columns start at column 20. With more columns than fit, the start is 0
    // and the columns on the right are cut off.
    const int start = std::max(0, (visible - int(columns.size())) / 2);
    // The unlit dots use the same hue with its value divided by 5.
    const QColor unlit = lit.darker(500);
    painter.setPen(Qt::NoPen);
    for (int x = 0; x < visible; ++x) {
        const int glyphColumn = x - start;
        const quint8 bits =
            glyphColumn >= 0 && glyphColumn < columns.size() ? columns[glyphColumn] : 0;
        for (int y = 0; y < rows; ++y) {
            // Bit y-1 of a column lights row y. Rows 0 and 8 are never lit.
            const bool on = y >= 1 && y <= 7 && (bits & (1 << (y - 1)));
            painter.setBrush(on ? lit : unlit);
            const QPointF centre(area.left() + (x + 0.5) * pitch, area.top() + (y + 0.5) * pitch);
            // A radius of 0.38 of the pitch leaves a dark gap between neighbouring dots.
            painter.drawEllipse(centre, pitch * 0.38, pitch * 0.38);
        }
    }
}

const QColor kLedAmber(255, 170, 30);

} // namespace

QPixmap pcPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in 59 x 59 units and scaled to the pixmap. For example, a size of
    // 118 scales by 2.
    const qreal s = size / 59.0;
    p.scale(s, s);

    // Monitor with a blue screen, on a stand, above a keyboard.
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(220, 220, 210));
    p.drawRoundedRect(QRectF(6, 3, 47, 36), 3, 3);
    QLinearGradient screen(0, 7, 0, 33);
    screen.setColorAt(0, QColor(60, 110, 200));
    screen.setColorAt(1, QColor(20, 40, 110));
    p.setBrush(screen);
    p.drawRect(QRectF(10, 7, 39, 27));
    p.setPen(QPen(QColor(230, 240, 255), 1.5));
    p.drawLine(QPointF(14, 13), QPointF(34, 13));
    p.drawLine(QPointF(14, 18), QPointF(42, 18));
    p.drawLine(QPointF(14, 23), QPointF(28, 23));
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(25, 39, 9, 5));
    p.drawRoundedRect(QRectF(16, 43, 27, 3), 1, 1);
    p.drawRoundedRect(QRectF(4, 48, 51, 9), 2, 2);
    p.setPen(QPen(QColor(140, 140, 130), 1));
    // The keyboard's key marks are 11 short dashes, 4 units apart, from x = 8 to 48.
    for (qreal x = 8; x < 52; x += 4)
        p.drawLine(QPointF(x, 51), QPointF(x + 2, 51));
    p.drawLine(QPointF(16, 54), QPointF(43, 54));
    return pixmap;
}

QPixmap ledDisplayPicture(QSize size, const QString& text) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel outline inside the pixmap.
    const QRectF body(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(45, 45, 48));
    p.drawRoundedRect(body, 2, 2);
    // The bezel is a tenth of the height, but never under 2 pixels.
    const qreal bezel = std::max(2.0, size.height() / 10.0);
    const QRectF face = body.adjusted(bezel, bezel, -bezel, -bezel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 8, 6));
    p.drawRect(face);
    paintDots(p, face, text, kLedAmber);
    return pixmap;
}

QPixmap programIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = size / 6.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(0, 0, size, size), r, r);
    // An "L" of lit dots on a 5 x 5 grid.
    static const quint8 rows[5] = {0x10, 0x10, 0x10, 0x10, 0x1F};
    // With a pitch of a sixth of the size, the 5 x 5 centres fall at 1 to 5 pitches, which leaves
    // an equal margin on every side.
    const qreal pitch = size / 6.0;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Bit 0x10 is the leftmost column, and each step right shifts the mask one bit down.
            const bool on = rows[y] & (0x10 >> x);
            p.setBrush(on ? kLedAmber : QColor(80, 50, 20));
            const QPointF centre((x + 1) * pitch, (y + 1) * pitch);
            p.drawEllipse(centre, pitch * 0.4, pitch * 0.4);
        }
    }
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    // QIcon keeps each size and picks the nearest one when it is drawn.
    for (const int size : {16, 32, 48})
        icon.addPixmap(programIconPixmap(size));
    return icon;
}

} // namespace lumora
