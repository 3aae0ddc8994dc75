// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_answerer.h"

namespace lumora {
namespace {

// Adds the bytes as unsigned values, wrapping at 256: 0xFF plus 0x02 gives 0x01. This is the
// checksum a "W" frame carries last.
quint8 byteSum(const QByteArray& bytes) {
    quint8 sum = 0;
    for (char byte : bytes)
        sum = quint8(sum + quint8(byte));
    return sum;
}

} // namespace

FrameAnswerer::FrameAnswerer(QObject* parent) : QObject(parent) {}

const DisplaySlot& FrameAnswerer::slot(int code) const {
    return slots_.at(std::size_t(code));
}

// Text longer than a slot holds is cut to kMaxMessageLength. slotChanged fires even when nothing
// actually changed.
void FrameAnswerer::setSlot(int code, const DisplaySlot& slot) {
    slots_.at(std::size_t(code)) = DisplaySlot{slot.status, slot.text.left(kMaxMessageLength)};
    emit slotChanged(code);
}

// Depends on the reader's framing: "R" and "D" carry the code at index 1, and a "W" has its length
// at index 2, its text from index 3 and its checksum last. Any command that is not "T", "I", "R"
// or "D" is handled as a write.
QByteArray FrameAnswerer::answer(const QByteArray& frame, QString& note) {
    const char command = frame.at(0);
    if (command == 'T') {
        note = QStringLiteral("test");
        return "O";
    }
    if (command == 'I') {
        pcMode_ = false;
        note = QStringLiteral("normal mode until put back into PC mode");
        return {};
    }
    // The code is a raw byte, not a digit: byte 0x03 is slot 3, while the character '3' (0x33) is
    // refused.
    const int code = quint8(frame.at(1));
    if (code >= kSlotCount) {
        note = QStringLiteral("refused: no slot %1").arg(code);
        return "E";
    }
    DisplaySlot& target = slots_.at(std::size_t(code));
    if (command == 'R') {
        // Status byte, text, then padding up to kReadReplyLength. With the stated 251 bytes, a
        // 5-byte text gets 245 padding bytes.
        QByteArray reply = target.status + target.text;
        reply.append(kReadReplyLength - reply.size(), padding_);
        note = QStringLiteral("read slot %1").arg(code);
        return reply;
    }
    if (command == 'D') {
        target.status = 'D';
        emit slotChanged(code);
        note = QStringLiteral("slot %1 marked deleted").arg(code);
        return "O";
    }
    // The text is taken as the length byte says; a wrong sum leaves the slot, status included, as
    // it was.
    const QByteArray text = frame.mid(3, quint8(frame.at(2)));
    if (byteSum(text) != quint8(frame.back())) {
        note = QStringLiteral("refused: checksum %1, the text sums to %2")
                   .arg(quint8(frame.back()))
                   .arg(byteSum(text));
        return "E";
    }
    // A write also makes a deleted slot active again.
    target = DisplaySlot{'F', text};
    emit slotChanged(code);
    note = QStringLiteral("slot %1 written").arg(code);
    return "O";
}

} // namespace lumora
