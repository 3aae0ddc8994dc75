// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_input.h"

#include "compose/code_page.h"
#include "editor/message_file.h"
#include "exit_status.h"
#include "link/display_facts.h"
#include "link/outcome_text.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace lumoractl {
namespace {

// Positions as the user counts them: from 1, one for each character, however many UTF-16
// units it takes.
qsizetype userPosition(const QString& text, qsizetype index) {
    return QStringView(text).left(index).toUcs4().size() + 1;
}

QString characterAt(const QString& text, qsizetype index) {
    const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size();
    return text.mid(index, pair ? 2 : 1);
}

[[noreturn]] void badData(const QString& line) {
    throw Failure{ExitStatus::BadData, {line}};
}

} // namespace

bool isDecimalNumber(const QString& text) {
    // Short enough for an int; a longer number is out of every range here anyway.
    return !text.isEmpty() && text.size() <= 6 &&
           std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

int parseSlot(const QString& text) {
    const int slot = isDecimalNumber(text) ? text.toInt() : 0;
    if (slot < 1 || slot > lumora::kSlotCount)
        badUsage(QStringLiteral("There is no slot \"%1\": the slots are 1 to %2.")
                     .arg(text)
                     .arg(lumora::kSlotCount));
    return slot;
}

void checkMessage(const QString& text, const QString& what) {
    if (text.isEmpty())
        badData(QLatin1String(lumora::kFieldEmptyText));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n'))
            badData(QStringLiteral("%1 holds a line break at position %2; a message is one line.")
                        .arg(what)
                        .arg(userPosition(text, i)));
    }
    const qsizetype unencodable = lumora::firstUnencodable(text);
    if (unencodable >= 0) {
        const QString character = characterAt(text, unencodable);
        const QString codePoint =
            QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
        badData(QStringLiteral("%1 holds \"%2\" (U+%3) at position %4, which the display cannot "
                               "show.")
                    .arg(what, character, codePoint)
                    .arg(userPosition(text, unencodable)));
    }
    if (text.size() > lumora::kMaxMessageLength)
        badData(QStringLiteral("%1 is %2 characters long; a slot holds at most %3.")
                    .arg(what)
                    .arg(text.size())
                    .arg(lumora::kMaxMessageLength));
}

QString messageFromFile(const QString& path) {
    // One character more than a slot holds, so that a longer first line is seen as such.
    const lumora::MessageRead read = lumora::ReadFile(path, lumora::kMaxMessageLength + 1);
    switch (read.status) {
    case lumora::ReadStatus::Failed:
        throw Failure{ExitStatus::NoInput, {lumora::cannotOpenText(path)}};
    case lumora::ReadStatus::Empty:
        badData(QStringLiteral("%1 holds no message.").arg(path));
    case lumora::ReadStatus::Message:
        break;
    }
    return read.text;
}

QString messageFromStandardInput() {
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        throw Failure{ExitStatus::NoInput, {QStringLiteral("Unable to read standard input.")}};
    QByteArray bytes = input.readAll();
    if (bytes.endsWith('\n'))
        bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        badData(QStringLiteral("Standard input is not UTF-8 text; a message file goes with -f."));
    return text;
}

} // namespace lumoractl
