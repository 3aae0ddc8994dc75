// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <memory>

class QMessageBox;
class QWidget;

namespace lumora {

// Every box about the display carries this title.
inline constexpr char kDisplayBoxTitle[] = "Torvane";

enum class BoxIcon { None, Error, Warning, Information, Question };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

// Builds the box showMessageBox shows, without showing it.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title,
                                            const QStringList& lines, BoxIcon icon,
                                            BoxButtons buttons = BoxButtons::Ok);

// Shows a modal message box and returns the answer. Each line stands on its own line;
// with Yes and No, Yes is the default button.
BoxAnswer showMessageBox(QWidget* parent, const QString& title, const QStringList& lines,
                         BoxIcon icon, BoxButtons buttons = BoxButtons::Ok);

} // namespace lumora
