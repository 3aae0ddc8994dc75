// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace lumora {

// A straight line drawn over its parent, from one point to another in the parent's
// coordinates. It takes no input, so the controls under it stay usable.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QWidget* parent, QPoint from, QPoint to, QColor colour, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
    int width_;
};

} // namespace lumora
