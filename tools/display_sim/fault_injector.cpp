// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_injector.h"

#include "display_slot.h"

namespace lumora {

// Setting faults restarts the hang-up count from hangUpAfterBytes; a negative count means no
// hang-up.
void FaultInjector::set(const DisplayFaults& faults) {
    faults_ = faults;
    bytesUntilHangUp_ = faults.hangUpAfterBytes;
}

// The short read drops the last byte of a full-length Read reply only. A fixed reply then replaces
// anything, even "E", and silence overrides both. An "I" returns before either, so it stays
// unanswered.
QByteArray FaultInjector::spoil(const QByteArray& frame, QByteArray reply, QString& note) const {
    const char command = frame.at(0);
    if (faults_.shortRead && command == 'R' && reply.size() == kReadReplyLength)
        reply.chop(1);
    // Normal mode is never answered, so there is nothing to spoil.
    if (command == 'I')
        return reply;
    if (faults_.fixedReply) {
        reply = *faults_.fixedReply;
        note += QStringLiteral(", fixed reply");
    }
    if (faults_.silent) {
        reply.clear();
        note += QStringLiteral(", silent");
    }
    return reply;
}

// With a count of 5 and chunks of 3 and 2, the count goes to 2 and then to 0, so the second chunk
// is due. Resetting to -1 makes it fire once until set() is called again.
bool FaultInjector::hangUpDue(qsizetype received) {
    if (bytesUntilHangUp_ < 0)
        return false;
    bytesUntilHangUp_ -= int(received);
    if (bytesUntilHangUp_ > 0)
        return false;
    bytesUntilHangUp_ = -1;
    return true;
}

} // namespace lumora
