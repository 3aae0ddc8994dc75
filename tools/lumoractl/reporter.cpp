// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter.h"

#include "shown_text.h"

#include <QJsonDocument>

#include <cstdio>
#include <unistd.h>

namespace lumoractl {
namespace {

void put(FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void put(FILE* stream, const QString& text) {
    put(stream, text.toUtf8());
}

// The parts, each made visible, joined by separator and ending the line.
QString visibleLine(const QStringList& parts, QChar separator) {
    QStringList shown;
    for (const QString& part : parts)
        shown.append(visible(part));
    return shown.join(separator) + QLatin1Char('\n');
}

// JSON escapes the control characters below U+0020 itself, but not DEL and U+0080 to U+009F,
// which some terminals obey all the same; they can only stand inside strings, as \uXXXX.
QByteArray withControlsEscaped(const QByteArray& json) {
    QByteArray escaped;
    escaped.reserve(json.size());
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0;
        constexpr unsigned char kDelete = 0x7F;
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (byte == kDelete) {
            escaped += "\\u007f";
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            escaped += "\\u00" + QByteArray::number(next, 16);
            ++i;
        } else {
            escaped += char(byte);
        }
    }
    return escaped;
}

} // namespace

Reporter::Reporter(bool json, bool quiet)
    : jsonMode_(json), quiet_(quiet), errorIsTerminal_(::isatty(STDERR_FILENO) == 1) {}

void Reporter::result(const QStringList& fields) {
    if (jsonMode_)
        return;
    put(stdout, visibleLine(fields, QLatin1Char('\t')));
}

void Reporter::message(const QStringList& lines) {
    if (quiet_)
        return;
    endProgress();
    put(stderr, visibleLine(lines, QLatin1Char('\n')));
}

void Reporter::error(const QStringList& lines) {
    endProgress();
    put(stderr, QStringLiteral("lumoractl: ") + visibleLine(lines, QLatin1Char('\n')));
}

void Reporter::progress(const QString& line) {
    if (quiet_ || !errorIsTerminal_)
        return;
    // Back to the start of the line, the new text, and the rest of the old one erased.
    put(stderr, QLatin1Char('\r') + visible(line) + QStringLiteral("\x1b[K"));
    progressShown_ = true;
}

void Reporter::endProgress() {
    if (!progressShown_)
        return;
    put(stderr, QStringLiteral("\r\x1b[K"));
    progressShown_ = false;
}

void Reporter::finish(ExitStatus status, const QStringList& errorLines) {
    endProgress();
    if (!errorLines.isEmpty())
        error(errorLines);
    if (!jsonMode_)
        return;
    json_.insert(QStringLiteral("outcome"), QLatin1String(infoOf(status).name));
    json_.insert(QStringLiteral("exit"), int(status));
    if (!errorLines.isEmpty())
        json_.insert(QStringLiteral("error"), errorLines.join(QLatin1Char('\n')));
    put(stdout, withControlsEscaped(QJsonDocument(json_).toJson(QJsonDocument::Compact)) + '\n');
}

} // namespace lumoractl
