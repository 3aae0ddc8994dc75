// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporter.h"

#include <QJsonDocument>

#include <cstdio>
#include <unistd.h>

namespace lumoractl {
namespace {

void put(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

Reporter::Reporter(bool json, bool quiet)
    : jsonMode_(json), quiet_(quiet), errorIsTerminal_(::isatty(STDERR_FILENO) == 1) {}

void Reporter::result(const QString& text) {
    if (!jsonMode_)
        put(stdout, text + QLatin1Char('\n'));
}

void Reporter::message(const QStringList& lines) {
    if (quiet_)
        return;
    endProgress();
    put(stderr, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void Reporter::error(const QStringList& lines) {
    endProgress();
    put(stderr, QStringLiteral("lumoractl: ") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void Reporter::progress(const QString& line) {
    if (quiet_ || !errorIsTerminal_)
        return;
    // Back to the start of the line, the new text, and the rest of the old one erased.
    put(stderr, QLatin1Char('\r') + line + QStringLiteral("\x1b[K"));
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
    put(stdout,
        QString::fromUtf8(QJsonDocument(json_).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
}

} // namespace lumoractl
