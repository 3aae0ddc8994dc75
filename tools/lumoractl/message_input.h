// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The slot numbers and message texts lumoractl takes, checked before anything is sent: a
// failed check throws Failure and the display hears nothing.
namespace lumoractl {

// Decimal digits only: no sign, no spaces.
bool isDecimalNumber(const QString& text);

// "1" to "10", as the window numbers the slots; anything else is bad usage.
int parseSlot(const QString& text);

// Refuses, as bad data, a text the display cannot take whole: an empty one, one with a line
// break, one with a character a message may not hold (a control character, or one the code
// page lacks; named with its position), or one longer than a slot holds. what names the text
// in the message ("The message", a file).
void checkMessage(const QString& text, const QString& what);
// The same for a text as the display keeps it, which may be empty and may end in the
// display's padding: spaces, or NUL bytes on some displays.
void checkStoredMessage(const QString& text, const QString& what);

// The first line of a message file, as Open reads it. A missing or unreadable file is a
// missing input, a file without any message bad data.
QString messageFromFile(const QString& path);
// One line of UTF-8 text from standard input; a final line end is allowed. Reads no more than
// a message can be, and refuses more.
QString messageFromStandardInput();

} // namespace lumoractl
