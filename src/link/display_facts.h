// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What the display is: how many messages it keeps, how long one may be, the line it listens
// on and how long its answer to a read is. The window, lumoractl, the composer and the frames
// all take these from here. Constants only, so that the window-free core takes them without
// linking the link.
namespace lumora {

// The display stores at most this many characters per slot, and the length byte of a write
// cannot say more; the message field holds no more either.
inline constexpr int kMaxMessageLength = 250;

// The display keeps this many messages, which users number 1 to 10.
inline constexpr int kSlotCount = 10;

// The code that names a slot on the wire. The display numbers its slots 0 to 9, so slot 10 is
// code 0 and the others keep their numbers.
constexpr qint16 slotCode(int slot) {
    return qint16(slot % kSlotCount);
}

// The display's serial line: 9600 baud, no parity, 8 data bits, 1 stop bit.
inline constexpr char kLineSettings[] = "9600,N,8,1";

// A read reply: the status character, then the slot's whole text.
inline constexpr int kReadReplyLength = kMaxMessageLength + 1;

} // namespace lumora
