// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

// The window layout is drawn up in twips; Qt places widgets in logical pixels, 15 twips each.
namespace lumora {

constexpr int twips(int value) {
    return value / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

constexpr QPoint twipsPoint(int x, int y) {
    return QPoint(twips(x), twips(y));
}

// Gives the widget its name (its objectName, by which the program's controls are known) and
// its place in its parent, a rectangle from twipsRect.
template <typename Widget>
Widget* nameAndPlace(Widget* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace lumora
