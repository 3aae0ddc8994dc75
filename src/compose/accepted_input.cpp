// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/accepted_input.h"

#include "compose/code_page.h"

#include <QRegularExpression>

namespace lumora {

QString acceptedInput(const QString& input) {
    // left() of a negative count keeps the whole text: no line break.
    QString taken = input.left(input.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    taken.removeIf([](QChar c) { return !isMessageCharacter(c); });
    return taken;
}

} // namespace lumora
