// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_text.h"

#include "exit_status.h"

#include <QList>

#include <algorithm>

namespace lumoractl {
namespace {

// Turns outside text into what lumoractl may print. visible() writes each character that
// isControl() picks as \xHH; for example, an ESC (0x1B) becomes \x1B, and a tab becomes \x09
// through rightJustified. clipped() keeps at most kShownLength UTF-16 units, makes them visible
// and appends the length in code points. describeReply() looks at the first kShownLength bytes and
// shows them quoted and in hex when all are printable ASCII, in hex alone otherwise.
bool isControl(QChar c) {
    constexpr char16_t kDelete = 0x7F;
    constexpr char16_t kLastControl = 0x9F;
    return c.unicode() < 0x20 || (c.unicode() >= kDelete && c.unicode() <= kLastControl);
}

} // namespace

QString visible(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (isControl(c))
            shown += QStringLiteral("\\x") +
                     QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString clipped(const QString& text) {
    if (text.size() <= kShownLength)
        return visible(text);
    // A character of two UTF-16 units is shown whole or not at all.
    const qsizetype cut =
        text.at(kShownLength - 1).isHighSurrogate() ? kShownLength - 1 : kShownLength;
    // With 40 units where index 31 is a high surrogate, cut is 31, so the pair stays whole; the
    // appended count uses code points, so that pair counts once.
    return visible(text.left(cut)) +
           Words::tr("… (%1 characters)").arg(QStringView(text).toUcs4().size());
}

QString describeReply(const QByteArray& reply) {
    const QByteArray head = reply.left(kShownLength);
    const bool printable = std::all_of(head.begin(), head.end(),
                                       [](char byte) { return byte >= 0x20 && byte < 0x7F; });
    const QString hex = QString::fromLatin1(head.toHex(' ')).toUpper();
    const QString shown =
        printable ? QStringLiteral("\"%1\" (%2)").arg(QString::fromLatin1(head), hex) : hex;
    return reply.size() > kShownLength ? Words::tr("%1 … (%2 bytes)").arg(shown).arg(reply.size())
                                       : shown;
}

} // namespace lumoractl
