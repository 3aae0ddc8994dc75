// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_faults.h"

#include <QByteArray>
#include <QString>

namespace lumora {

// Works the faults the display is told to play into what it does: the replies it spoils and
// the received byte after which it hangs up. How late and how fast the replies leave, the
// sender plays (ReplySender).
class FaultInjector {
public:
    void set(const DisplayFaults& faults);
    const DisplayFaults& faults() const { return faults_; }

    // What the display sends instead of its own reply to the frame; the note is told why.
    QByteArray spoil(const QByteArray& frame, QByteArray reply, QString& note) const;
    // Counts received bytes: true once, when the line is due to hang up.
    bool hangUpDue(qsizetype received);

private:
    DisplayFaults faults_;
    int bytesUntilHangUp_ = -1;
};

} // namespace lumora
