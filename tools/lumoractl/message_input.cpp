// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_input.h"

#include "compose/code_page.h"
#include "editor/message_file.h"
#include "exit_status.h"
#include "link/display_facts.h"
#include "link/protocol.h"
#include "shown_text.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace lumoractl {
namespace {

// The longest a message can be in UTF-8, with its line end: each character of the code page
// takes at most three bytes (€, №, ™).
constexpr qsizetype kStandardInputLimit = 3 * qsizetype(lumora::kMaxMessageLength) + 2;

// Positions as the user counts them: from 1, one for each character, however many UTF-16
// units it takes.
qsizetype userPosition(const QString& text, qsizetype index) {
    return QStringView(text).left(index).toUcs4().size() + 1;
}

QString characterAt(const QString& text, qsizetype index) {
    const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size();
    return text.mid(index, pair ? 2 : 1);
}

// Line breaks anywhere, and characters a message may not hold before end; what follows end is
// the display's padding, which may be NUL bytes.
void checkCharacters(const QString& text, qsizetype end, const QString& what) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n'))
            badData(Words::tr("%1 holds a line break at position %2; a message is one line.")
                        .arg(what)
                        .arg(userPosition(text, i)));
    }
    const qsizetype refused = lumora::firstNonMessageCharacter(text.left(end));
    if (refused >= 0) {
        const QString character = characterAt(text, refused);
        const QString codePoint =
            QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
        badData(Words::tr("%1 holds \"%2\" (U+%3) at position %4, which the display cannot "
                          "show.")
                    .arg(what, character, codePoint)
                    .arg(userPosition(text, refused)));
    }
}

void checkLength(const QString& text, const QString& what) {
    if (text.size() > lumora::kMaxMessageLength)
        badData(Words::tr("%1 is %2 characters long; a slot holds at most %3.")
                    .arg(what)
                    .arg(text.size())
                    .arg(lumora::kMaxMessageLength));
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
        badUsage(Words::tr("There is no slot \"%1\": the slots are 1 to %2.")
                     .arg(clipped(text))
                     .arg(lumora::kSlotCount));
    return slot;
}

void checkMessage(const QString& text, const QString& what) {
    if (text.isEmpty())
        badData(Words::tr("%1 is empty.").arg(what));
    checkCharacters(text, text.size(), what);
    checkLength(text, what);
}

void checkStoredMessage(const QString& text, const QString& what) {
    checkCharacters(text, lumora::withoutPadding(text).size(), what);
    checkLength(text, what);
}

QString messageFromFile(const QString& path) {
    // One character more than a slot holds, so that a longer first line is seen as such.
    const lumora::MessageRead read = lumora::ReadFile(path, lumora::kMaxMessageLength + 1);
    switch (read.status) {
    case lumora::ReadStatus::Failed:
        throw Failure{ExitStatus::NoInput, {lumora::cannotOpenText(path)}};
    case lumora::ReadStatus::Empty:
        badData(Words::tr("%1 holds no message.").arg(path));
    case lumora::ReadStatus::Message:
        break;
    }
    return read.text;
}

QString messageFromStandardInput() {
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Failure{ExitStatus::NoInput, {Words::tr("Unable to read standard input.")}};
    // One byte past the bound tells a longer input, however long it is, without reading it. A
    // pipe hands over only what its writer has written so far, so reading goes on to the end.
    QByteArray bytes;
    while (bytes.size() <= kStandardInputLimit) {
        const QByteArray more = input.read(kStandardInputLimit + 1 - bytes.size());
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (bytes.size() > kStandardInputLimit)
        badData(Words::tr("Standard input is longer than a message can be: at most %1 bytes.")
                    .arg(kStandardInputLimit));
    if (bytes.endsWith('\n'))
        bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        badData(Words::tr("Standard input is not UTF-8 text; a message file goes with -f."));
    return text;
}

} // namespace lumoractl
