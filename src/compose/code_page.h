// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Messages travel as Windows-1251 (Cyrillic): one byte per character, in message files and
// on the serial line alike, whatever the platform's own code page.
namespace lumora {

QString decodeMessage(const QByteArray& bytes);
// Characters the code page cannot hold are written as "?"; callers that must not lose a
// character refuse such text first (firstNonMessageCharacter).
QByteArray encodeMessage(const QString& text);

bool isEncodable(QChar c);

// A character a message may hold: one the code page holds and the display shows. Control
// characters (below U+0020, and DEL) are no such character, nor the byte 0x98 that the code
// page leaves unassigned: on the wire they would drive a terminal or show as an empty box.
bool isMessageCharacter(QChar c);
// The position of the first character of text that is no message character; -1 when there is
// none.
qsizetype firstNonMessageCharacter(const QString& text);

} // namespace lumora
