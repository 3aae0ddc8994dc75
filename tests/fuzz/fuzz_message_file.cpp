// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a message file holds, opening it gives the first line, at most a full field of it,
// and saving that text and opening it again gives the same text.
#include "compose/code_page.h"
#include "editor/message_file.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype kFieldLimit = 250;

QString firstLineOf(const QByteArray& bytes) {
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    return lumora::decodeMessage(bytes.left(std::min(end, kFieldLimit)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.msg"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            std::abort();
    }

    const lumora::MessageRead read = lumora::ReadFile(path, kFieldLimit);
    if (bytes.isEmpty()) {
        if (read.status != lumora::ReadStatus::Empty)
            std::abort();
        return 0;
    }
    if (read.status != lumora::ReadStatus::Message || read.text.size() > kFieldLimit ||
        read.text != firstLineOf(bytes))
        std::abort();

    if (!lumora::WriteFile(path, read.text).written)
        std::abort();
    const lumora::MessageRead again = lumora::ReadFile(path, kFieldLimit);
    if (again.status != lumora::ReadStatus::Message || again.text != read.text)
        std::abort();
    return 0;
}
