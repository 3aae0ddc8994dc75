// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/message_file.h"

#include "compose/code_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace lumora {
namespace {

// A file that nobody may write to stays as it is, even for an administrator whom the
// permissions would not stop.
bool isWriteProtected(const QFileInfo& file) {
    constexpr QFile::Permissions anyWrite =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !file.isWritable() || !(file.permissions() & anyWrite);
}

} // namespace

bool isOrdinaryFile(const QString& path) {
    return QFileInfo(path).isFile();
}

MessageWrite WriteFile(const QString& WhatFile, const QString& text) {
    const QFileInfo target(WhatFile);
    if (target.exists() && isWriteProtected(target))
        return {false, qt_error_string(EACCES)};
    // The new content goes to a temporary file that replaces the old one only when it is
    // whole, so a full disk or a crash never leaves the old message half overwritten.
    QSaveFile file(WhatFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    // A disk that takes only part of the content says why only when asked for the rest.
    const QByteArray content = encodeMessage(text) + QByteArrayLiteral("\r\n");
    for (qint64 written = 0; written < content.size();) {
        const qint64 now = file.write(content.constData() + written, content.size() - written);
        if (now <= 0)
            return {false, file.errorString()};
        written += now;
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

MessageRead ReadFile(const QString& WhatFile, qsizetype maxLength) {
    // A device would be opened, and might never answer or never end.
    if (!isOrdinaryFile(WhatFile))
        return {};
    QFile file(WhatFile);
    // Unbuffered, so that no more than the bytes asked for are read from a large file.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // A first line longer than maxLength is cut there, so its end need not be found.
    const QByteArray head = file.read(maxLength);
    if (file.error() != QFileDevice::NoError)
        return {};
    if (head.isEmpty())
        return {ReadStatus::Empty, {}};
    qsizetype end = head.size();
    for (const char lineEnd : {'\r', '\n'}) {
        const qsizetype at = head.indexOf(lineEnd);
        if (at >= 0 && at < end)
            end = at;
    }
    return {ReadStatus::Message, decodeMessage(head.left(end))};
}

QString cannotOpenText(const QString& path) {
    return QCoreApplication::translate("MessageFile", "Unable to open %1 !").arg(path);
}

QString cannotSaveText(const QString& path) {
    return QCoreApplication::translate("MessageFile", "Unable to save %1 !").arg(path);
}

} // namespace lumora
