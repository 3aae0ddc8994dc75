// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

namespace lumora {

// Ways the simulated display can misbehave, for tests and for trying the program by hand.
struct DisplayFaults {
    // Every reply goes out this many milliseconds late.
    int replyDelayMs = 0;
    // Frames still take effect, but nothing is ever answered.
    bool silent = false;
    // These bytes replace every reply (garbage, "OK", a lower-case "o", ...).
    std::optional<QByteArray> fixedReply;
    // A Read reply lacks its last byte: 250 bytes instead of 251.
    bool shortRead = false;
    // After this many more received bytes the line is hung up; below 0 never.
    int hangUpAfterBytes = -1;
    // After a hang-up the display comes back on a new terminal this many milliseconds later;
    // below 0 it stays away until comeBack() is called.
    int comeBackAfterMs = -1;
    // Replies leave at the pace of a 9600-baud line (960 bytes a second) instead of at once.
    bool paced = false;
    // These bytes follow every reply, trailerDelayMs after it: a line that goes on talking
    // once the answer looks complete.
    QByteArray trailer;
    int trailerDelayMs = 0;
};

} // namespace lumora
