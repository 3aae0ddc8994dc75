// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/protocol.h"

#include "compose/code_page.h"

namespace lumora {
namespace {

// The slot code goes out as one raw byte holding its low 8 bits. For example, readFrame(3) gives
// 'R' followed by byte 3.
QByteArray slotCommand(char letter, qint16 slotCode) {
    QByteArray frame;
    frame.append(letter);
    frame.append(char(slotCode));
    return frame;
}

} // namespace

quint8 CalcChecksum(const QString& text) {
    quint8 sum = 0;
    for (const char byte : encodeMessage(text))
        sum = quint8(sum + quint8(byte));
    return sum;
}

QByteArray testFrame() {
    return QByteArrayLiteral("T");
}

QByteArray normalModeFrame() {
    return QByteArrayLiteral("I");
}

QByteArray readFrame(qint16 slotCode) {
    return slotCommand('R', slotCode);
}

QByteArray writeFrame(qint16 slotCode, const QString& text) {
    const QByteArray bytes = encodeMessage(text);
    Q_ASSERT(bytes.size() <= kMaxMessageLength);
    QByteArray frame = slotCommand('W', slotCode);
    // The frame is 'W', the slot byte, the length byte, the encoded text and the checksum. The
    // length counts the encoded bytes, not the characters.
    frame.append(char(bytes.size()));
    frame.append(bytes);
    frame.append(char(CalcChecksum(text)));
    return frame;
}

QByteArray deleteFrame(qint16 slotCode) {
    return slotCommand('D', slotCode);
}

bool isAcknowledge(const QByteArray& reply) {
    return reply == "O";
}

StoredMessage splitReadReply(const QString& reply) {
    // For an empty reply both parts are empty, so isActive() is false.
    return {reply.left(1), reply.mid(1)};
}

QString withoutPadding(const QString& storedText) {
    qsizetype end = storedText.size();
    // Only trailing spaces and NULs are trimmed. For example, "AB  \0" gives "AB", and a text of
    // nothing but padding gives an empty string.
    while (end > 0 &&
           (storedText.at(end - 1) == QLatin1Char(' ') || storedText.at(end - 1) == QChar(u'\0')))
        --end;
    return storedText.left(end);
}

} // namespace lumora
