// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/message_box.h"

#include <QMessageBox>

namespace lumora {
namespace {

// BoxIcon::None, and any value not listed, falls through to no icon.
QMessageBox::Icon toQtIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Error:
        return QMessageBox::Critical;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title,
                                            const QStringList& lines, BoxIcon icon,
                                            BoxButtons buttons) {
    // The lines are joined with newlines into one text. Plain text format keeps any '<' in them
    // from being read as rich text.
    auto box = std::make_unique<QMessageBox>(toQtIcon(icon), title, lines.join(QLatin1Char('\n')),
                                             QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    // A Yes/No box defaults to Yes; every other choice gets a single Ok button.
    if (buttons == BoxButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    return box;
}

BoxAnswer showMessageBox(QWidget* parent, const QString& title, const QStringList& lines,
                         BoxIcon icon, BoxButtons buttons) {
    // The box is owned here and destroyed when this function returns.
    const auto box = makeMessageBox(parent, title, lines, icon, buttons);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    // Any other result, such as closing the box without pressing a button, counts as No for a
    // Yes/No box and Ok otherwise.
    default:
        return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
    }
}

} // namespace lumora
