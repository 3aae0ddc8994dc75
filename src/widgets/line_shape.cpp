// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/line_shape.h"

#include <QPainter>

namespace lumora {

LineShape::LineShape(QWidget* parent, QPoint from, QPoint to, QColor colour, int width)
    : QWidget(parent), from_(from), to_(to), colour_(colour), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The widget covers the box spanned by both points, widened by the pen width on every side so
    // the line's thickness is not clipped.
    const int margin = width;
    setGeometry(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only diagonal lines are antialiased; horizontal and vertical ones stay crisp on whole
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing, from_.x() != to_.x() && from_.y() != to_.y());
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    // The end points are in the parent's coordinates; subtracting pos() makes them the widget's
    // own.
    painter.drawLine(from_ - pos(), to_ - pos());
}

} // namespace lumora
