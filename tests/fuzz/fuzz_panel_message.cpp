// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever bytes a slot holds, reading them as the display plays them ends, every frame takes
// a bounded time and stays within the panel at every moment, the notes on them can be made,
// and the player gets through them without stalling, also while they are edited and paused. The
// first byte chooses the panel's width; a slot holds at most 250 bytes.
#include "led/frame_motion.h"
#include "led/message_interpreter.h"
#include "led/panel_player.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace lumora::led;

namespace {

constexpr int kLongestWaitMs = 99 * 1000;
constexpr qsizetype kSlotBytes = 250;

void checkWithinPanel(const DotPicture& picture, int characters) {
    if (picture.columns.size() != qsizetype(characters) * kCellWidth)
        std::abort();
    for (const quint8 column : picture.columns) {
        if (column >> kPanelRows)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const int characters = 1 + data[0] % 40;
    const QByteArray message(reinterpret_cast<const char*>(data + 1),
                             std::min(qsizetype(size - 1), kSlotBytes));
    const Readings readings{QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 900), Qt::UTC), -99.95,
                            100};

    const Interpretation interpretation = interpretMessage(message);
    if (panelNotes(message, characters).size() < interpretation.notes.size())
        std::abort();
    // No frame shows more characters than the message has bytes.
    const int longestMs =
        (characters + int(message.size())) * kCellWidth * kRunningStepMs + kLongestWaitMs;
    for (const Frame& frame : interpretation.frames) {
        const int duration = frameDurationMs(frame, characters, readings);
        if (duration < 0 || duration > longestMs)
            std::abort();
        for (const int elapsed : {0, 1, duration / 3, duration / 2, duration - 1, duration})
            checkWithinPanel(framePicture(frame, elapsed, characters, readings), characters);
    }

    QDateTime now = readings.now;
    PanelPlayer player(characters);
    player.setClock([&now] { return now; });
    player.setSlot(1, true, message);
    player.setSlot(0, true, message.left(message.size() / 2));
    player.playAll();
    for (int tick = 0; tick < 50; ++tick) {
        now = now.addMSecs(613);
        if (tick % 10 == 5)
            player.editSlot(1, message.mid(tick % (message.size() + 1)));
        player.setPaused(tick % 7 == 3);
        player.update();
        checkWithinPanel(player.picture(), characters);
    }
    return 0;
}
