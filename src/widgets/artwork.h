// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures are drawn here rather than shipped as files, so they stay sharp
// at every size the windows ask for.
namespace lumora {

QPixmap pcPicture(int size);
// A running-text display: a dark panel with the text in lit dots.
QPixmap ledDisplayPicture(QSize size, const QString& text);
QPixmap programIconPixmap(int size);
QIcon programIcon();

} // namespace lumora
