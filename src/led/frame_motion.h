// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_picture.h"
#include "led/message_interpreter.h"

// How a frame moves over the panel and how long it stays.
namespace lumora::led {

// Running text moves one column of dots at a time, fifty columns a second.
inline constexpr int kRunningStepMs = 20;
// Moving text slides one row at a time.
inline constexpr int kMoveStepMs = 60;
// A new second rolls in one row at a time.
inline constexpr int kRollStepMs = 35;
// A still frame without a wait would not be seen at all; it stays this long.
inline constexpr int kStillWithoutWaitMs = 1000;

// From the first step in to the end of the wait (for running text: until it has left).
int frameDurationMs(const Frame& frame, int characters, const Readings& readings);

// The panel, `characters` wide, elapsedMs into the frame.
DotPicture framePicture(const Frame& frame, int elapsedMs, int characters,
                        const Readings& readings);

} // namespace lumora::led
