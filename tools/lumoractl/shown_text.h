// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Texts from outside (a slot's message, a reply, an argument, a path) as lumoractl shows them
// on a terminal: never a control character that could drive it, and never so long that one
// error buries the screen.
namespace lumoractl {

// The text with each control character (below U+0020, DEL, and U+0080 to U+009F) written as
// \xHH. Everything else stays as it is.
QString visible(const QString& text);

// At most the first kShownLength characters of text, then "… (N characters)".
QString clipped(const QString& text);

// A reply as error texts quote it: printable ASCII in quotes with its bytes in hex, anything
// else in hex alone; at most its first kShownLength bytes, then "… (N bytes)".
QString describeReply(const QByteArray& reply);

inline constexpr qsizetype kShownLength = 32;

} // namespace lumoractl
