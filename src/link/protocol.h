// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/display_facts.h"

#include <QByteArray>
#include <QString>

// The display's wire format: one-letter commands with the slot code, length and checksum as
// raw bytes, and how its replies are judged. Plain functions on bytes; no port here.
namespace lumora {

// What one exchange with the display came to. The values are the codes the exchanges have
// always returned, 16 bits wide.
enum class Outcome : qint16 {
    Failed = 0,
    Done = 1,
    NoSuchPort = 2,
    PortInUse = 3,
    // No reply in time; the exchange has already told the user.
    NoReply = 4,
    // The user may not open the port's device. Without it such a port would end as a silent
    // plain failure, and the user would never learn that only the access rights are missing.
    AccessDenied = 5,
    // The window closed under the exchange: nothing is reported.
    Abandoned = 6,
};

// Sum of the text's bytes, modulo 256. Only the text counts, not the command around it.
quint8 CalcChecksum(const QString& text);

QByteArray testFrame();
QByteArray normalModeFrame();
QByteArray readFrame(qint16 slotCode);
// The text must hold at most kMaxMessageLength characters.
QByteArray writeFrame(qint16 slotCode, const QString& text);
QByteArray deleteFrame(qint16 slotCode);

// How many waiting bytes make a reply worth reading: the test, write and delete answers are
// read at the first byte, a stored message only once it is whole (kReadReplyLength).
inline constexpr int kAcknowledgeLength = 1;

// The display says yes with exactly one "O"; anything else, "OK" or "o" included, is a no.
bool isAcknowledge(const QByteArray& reply);

// A read reply: its first character tells whether the slot is active ("F"), the rest is the
// stored text.
struct StoredMessage {
    QString status;
    QString text;
    bool isActive() const { return status == QLatin1String("F"); }
};
StoredMessage splitReadReply(const QString& reply);

// The display pads a stored text to its full length, with spaces (or NUL bytes on some
// displays); this is the text without that padding. A message's own trailing spaces cannot be
// told from padding and go with it.
QString withoutPadding(const QString& storedText);

} // namespace lumora
