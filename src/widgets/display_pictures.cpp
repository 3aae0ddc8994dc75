// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/display_pictures.h"

#include "compose/code_page.h"
#include "widgets/panel_painter.h"

#include <QPainter>

#include <algorithm>

namespace lumora {
namespace {

// Housing fill and edge colours, shared by the display picture and the program icon.
const QColor kHousing(45, 45, 48);
const QColor kHousingEdge(90, 90, 90);

// The text centred on a panel `columns` dots wide.
led::DotPicture centred(const QString& text, int columns) {
    // Starts fully dark and copies the text's dots in, centred. For example, 40 columns and 29
    // text dots give left = 5. Text wider than the panel gets left = 0, and the loop bound cuts it
    // at the right edge.
    led::DotPicture picture{QList<quint8>(columns, 0)};
    QList<quint8> dots = led::textColumns(encodeMessage(text));
    if (!dots.isEmpty())
        dots.removeLast(); // the dark column behind the last character
    const qsizetype left = std::max<qsizetype>(0, (columns - dots.size()) / 2);
    for (qsizetype x = 0; x < dots.size() && left + x < columns; ++x)
        picture.columns[left + x] = dots[x];
    return picture;
}

} // namespace

// Draws a rounded housing, then a black face inset by a bezel, then three stacked dot panels
// centred on the face with the text lit in the middle one.
QPixmap displayPicture(QSize size, const QString& text) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kHousingEdge, 1));
    painter.setBrush(kHousing);
    // Offsetting by half a pixel puts the 1-pixel pen on whole pixels, so the antialiased edge is
    // not smeared across two.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 2, 2);
    // The bezel is a tenth of the height but never under 2 pixels. For example, a height of 60
    // gives a 6-pixel bezel and a face 48 pixels high.
    const int bezel = std::max(2, size.height() / 10);
    const QRect face(bezel, bezel, size.width() - 2 * bezel, size.height() - 2 * bezel);
    painter.fillRect(face, QColor(led::kPanelBackground));

    // Three bands of seven rows fill the face; the text runs along the middle one.
    const int pitch = std::max(1, face.height() / (3 * led::kPanelRows));
    const int columns = face.width() / pitch;
    // The outer bands are the same panel with no text, so they match the middle band's width and
    // dot pitch exactly.
    const QImage dark = led::renderPanel(centred({}, columns), pitch);
    const QImage lit = led::renderPanel(centred(text, columns), pitch);
    // Splits the leftover space from the integer pitch evenly on each side, horizontally and
    // vertically.
    const QPoint origin(face.left() + (face.width() - dark.width()) / 2,
                        face.top() + (face.height() - 3 * dark.height()) / 2);
    painter.drawImage(origin, dark);
    painter.drawImage(origin + QPoint(0, dark.height()), lit);
    painter.drawImage(origin + QPoint(0, 2 * dark.height()), dark);
    return pixmap;
}

// A square with corners a sixth of its side holds one centred glyph. The pitch is an eighth of the
// size, at least 1, so a 16-pixel icon has 2-pixel dots.
QPixmap programIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHousing);
    const qreal corner = size / 6.0;
    painter.drawRoundedRect(QRectF(0, 0, size, size), corner, corner);
    const int pitch = std::max(1, size / 8);
    const QImage letter = led::renderPanel(centred(QStringLiteral("L"), led::kGlyphWidth), pitch);
    painter.drawImage((size - letter.width()) / 2, (size - letter.height()) / 2, letter);
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    // Each size is drawn separately rather than scaled, so the dots stay sharp at each size.
    for (const int size : {16, 32, 48})
        icon.addPixmap(programIconPixmap(size));
    return icon;
}

} // namespace lumora
