// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <array>

// The display's characters as 5 x 7 dots: one picture for each of the 224 printable bytes of
// its code page (Windows-1251), Cyrillic included.
namespace lumora::led {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Rows from the top; in each row bit 4 is the leftmost dot.
using Glyph = std::array<quint8, kGlyphHeight>;

// The zero of text has a slash that tells it from the letter O; among the digits of a clock, a
// date or a thermometer it would read as "Ø", so the display fills those in with a plain one.
enum class Zero { Slashed, Plain };

// Bytes below 0x20 are no characters; they show the empty box that 0x98, which the code page
// leaves unassigned, shows too.
Glyph glyph(quint8 byte, Zero zero = Zero::Slashed);

// A character takes its five columns of dots and the dark one behind it.
inline constexpr int kCellWidth = kGlyphWidth + 1;

// The text in the display's code page as columns of dots, kCellWidth for each byte, from the
// left; in each column bit 0 is the top row.
QList<quint8> textColumns(const QByteArray& text, Zero zero = Zero::Slashed);

} // namespace lumora::led
