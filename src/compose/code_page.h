// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Messages travel as Windows-1251 (Cyrillic): one byte per character, in message files and
// on the serial line alike, whatever the platform's own code page.
namespace lumora {

QString decodeMessage(const QByteArray& bytes);
// Characters the code page cannot hold are written as "?"; callers that must not lose a
// character refuse such text first (firstUnencodable).
QByteArray encodeMessage(const QString& text);

bool isEncodable(QChar c);
// The position of the first character of text that the code page cannot hold; -1 when it
// can hold them all.
qsizetype firstUnencodable(const QString& text);

} // namespace lumora
