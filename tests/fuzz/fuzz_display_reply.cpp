// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever comes back over the serial line, the reply is judged as the display means it: only a
// lone "O" is a yes, and a read reply splits into its status and the text without losing or
// inventing a byte. Any text the field can hold goes out as a frame the display can check.
#include "compose/code_page.h"
#include "link/protocol.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    check(lumora::isAcknowledge(bytes) == (bytes == "O"));

    const QString reply = lumora::decodeMessage(bytes);
    const lumora::StoredMessage stored = lumora::splitReadReply(reply);
    check(stored.status + stored.text == reply);
    check(stored.status.size() == std::min<qsizetype>(reply.size(), 1));
    check(stored.isActive() == (!bytes.isEmpty() && bytes[0] == 'F'));
    check(lumora::encodeMessage(stored.text) == bytes.mid(1));

    // The same bytes as a message of the field's size, written to slot code bytes[0] % 10.
    const QString message = lumora::decodeMessage(bytes.left(lumora::kMaxMessageLength));
    const auto slotCode = qint16(bytes.isEmpty() ? 0 : quint8(bytes[0]) % 10);
    const QByteArray frame = lumora::writeFrame(slotCode, message);
    const QByteArray text = lumora::encodeMessage(message);
    check(frame.size() == text.size() + 4);
    check(frame[0] == 'W' && quint8(frame[1]) == slotCode && quint8(frame[2]) == text.size());
    check(frame.mid(3, text.size()) == text);
    quint8 sum = 0;
    for (const char byte : text)
        sum = quint8(sum + quint8(byte));
    check(quint8(frame.back()) == sum && lumora::CalcChecksum(message) == sum);
    return 0;
}
