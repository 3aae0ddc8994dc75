// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/frame_motion.h"

#include <algorithm>

namespace lumora::led {
namespace {

constexpr quint8 kAllRows = (1 << kPanelRows) - 1;
// A rolling second leaves one dark row between the old digit and the new.
constexpr int kRollSteps = kPanelRows + 1;

bool isStill(Effect effect) {
    return effect == Effect::Static || effect == Effect::Still || effect == Effect::AnimatedSeconds;
}

int holdMs(const Frame& frame) {
    if (frame.waitSeconds)
        return *frame.waitSeconds * 1000;
    return isStill(frame.effect) ? kStillWithoutWaitMs : 0;
}

// Running text comes in until its start reaches the left edge (or, when it is wider than the
// panel, until its end is in), waits there, and leaves to the left.
int runningPosition(int elapsedMs, int panelWidth, int textWidth, int hold) {
    const int stop = textWidth <= panelWidth ? 0 : panelWidth - textWidth;
    const int inMs = (panelWidth - stop) * kRunningStepMs;
    if (elapsedMs < inMs)
        return panelWidth - elapsedMs / kRunningStepMs;
    if (elapsedMs < inMs + hold)
        return stop;
    return stop - (elapsedMs - inMs - hold) / kRunningStepMs;
}

// How many rows the text still has to go before it is in place.
int rowsToGo(int elapsedMs) {
    return std::max(0, kPanelRows - elapsedMs / kMoveStepMs);
}

quint8 fromBelow(quint8 column, int rows) {
    return quint8((column << rows) & kAllRows);
}

quint8 fromAbove(quint8 column, int rows) {
    return quint8(column >> rows);
}

// The characters that changed with the last second roll up: the old ones out at the top,
// the new ones in from below.
void rollChangedCharacters(QList<quint8>& columns, const QByteArray& now, const QByteArray& before,
                           int msIntoSecond) {
    const int step = msIntoSecond / kRollStepMs;
    if (step >= kRollSteps || before.size() != now.size())
        return;
    const QList<quint8> old = textColumns(before);
    for (qsizetype cell = 0; cell < now.size(); ++cell) {
        if (now.at(cell) == before.at(cell))
            continue;
        for (qsizetype x = cell * kCellWidth; x < (cell + 1) * kCellWidth; ++x)
            columns[x] = quint8(fromAbove(old[x], step) | fromBelow(columns[x], kRollSteps - step));
    }
}

} // namespace

int frameDurationMs(const Frame& frame, int characters, const Readings& readings) {
    switch (frame.effect) {
    case Effect::Running: {
        const auto textWidth = shownText(frame, readings).size() * kCellWidth;
        return int(characters * kCellWidth + textWidth) * kRunningStepMs + holdMs(frame);
    }
    case Effect::MoveUp:
    case Effect::MoveDown:
    case Effect::MoveUpDown:
        return kPanelRows * kMoveStepMs + holdMs(frame);
    case Effect::Static:
    case Effect::Still:
    case Effect::AnimatedSeconds:
        break;
    }
    return holdMs(frame);
}

DotPicture framePicture(const Frame& frame, int elapsedMs, int characters,
                        const Readings& readings) {
    DotPicture picture = darkPanel(characters);
    const QByteArray text = shownText(frame, readings);
    QList<quint8> columns = textColumns(text);
    const int panelWidth = int(picture.columns.size());
    const int textWidth = int(columns.size());
    int left = 0;
    switch (frame.effect) {
    case Effect::Running:
        left = runningPosition(elapsedMs, panelWidth, textWidth, holdMs(frame));
        break;
    case Effect::MoveUp:
    case Effect::MoveDown:
    case Effect::MoveUpDown: {
        const int rows = rowsToGo(elapsedMs);
        for (qsizetype x = 0; x < columns.size(); ++x) {
            const bool up = frame.effect == Effect::MoveUp ||
                            (frame.effect == Effect::MoveUpDown && x % 2 == 0);
            columns[x] = up ? fromBelow(columns[x], rows) : fromAbove(columns[x], rows);
        }
        break;
    }
    case Effect::AnimatedSeconds: {
        Readings aSecondBefore = readings;
        aSecondBefore.now = readings.now.addSecs(-1);
        rollChangedCharacters(columns, text, shownText(frame, aSecondBefore),
                              readings.now.time().msec());
        break;
    }
    case Effect::Static:
    case Effect::Still:
        break;
    }
    for (int x = std::max(0, left); x < std::min(panelWidth, left + textWidth); ++x)
        picture.columns[x] = columns[x - left];
    return picture;
}

} // namespace lumora::led
