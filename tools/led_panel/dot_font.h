// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

// The display's characters as 5 x 7 dots: one picture for each of the 224 printable bytes of
// its code page (Windows-1251), Cyrillic included.
namespace lumora::led {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Rows from the top; in each row bit 4 is the leftmost dot.
using Glyph = std::array<quint8, kGlyphHeight>;

// Bytes below 0x20 are no characters; they show the empty box that 0x98, which the code page
// leaves unassigned, shows too.
Glyph glyph(quint8 byte);

} // namespace lumora::led
