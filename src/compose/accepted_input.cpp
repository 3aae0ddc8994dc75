// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/accepted_input.h"

#include "compose/code_page.h"

#include <QRegularExpression>

namespace lumora {

QString acceptedInput(const QString& input) {
    // left() of a negative count keeps the whole text: no line break, or nothing to refuse.
    const QString firstLine =
        input.left(input.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    return firstLine.left(firstUnencodable(firstLine));
}

} // namespace lumora
