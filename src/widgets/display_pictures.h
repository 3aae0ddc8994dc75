// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures of the display, drawn with the panel's own dots, so that they look
// as the display does wherever they stand.
namespace lumora {

// A display in its housing, its face full of dots, with the text across its middle.
QPixmap displayPicture(QSize size, const QString& text);

// The program's icon: the display's "L" in lit dots on a dark, rounded panel.
QPixmap programIconPixmap(int size);
QIcon programIcon();

} // namespace lumora
