// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/frame_motion.h"

#include <algorithm>

namespace lumora::led {
namespace {

constexpr quint8 kAllRows = (1 << kPanelRows) - 1;
// A rolling second leaves one dark row between the old digit and the new.
constexpr int kRollSteps = kPanelRows + 1;

int holdMs(const Frame& frame) {
    if (frame.waitSeconds)
        return *frame.waitSeconds * 1000;
    return isStill(frame.effect) ? kStillWithoutWaitMs : 0;
}

// Where running text comes to rest: its start at the left edge or, when it is wider than the
// panel, its end at the right edge.
int runningStop(int panelWidth, int textWidth) {
    return textWidth <= panelWidth ? 0 : panelWidth - textWidth;
}

// Running text comes in until it comes to rest, waits there, and leaves to the left (unless
// it stays for the still text that follows it).
int runningPosition(const Frame& frame, int elapsedMs, int panelWidth, int textWidth) {
    const int stop = runningStop(panelWidth, textWidth);
    const int inMs = (panelWidth - stop) * kRunningStepMs;
    if (elapsedMs < inMs)
        return panelWidth - elapsedMs / kRunningStepMs;
    const int hold = holdMs(frame);
    if (elapsedMs < inMs + hold || !frame.leavesPanel)
        return stop;
    return stop - (elapsedMs - inMs - hold) / kRunningStepMs;
}

// What the frame shows, as columns of dots: its text as it stands, and the fields the display
// fills in with the plain zero of its clocks.
QList<quint8> shownColumns(const Frame& frame, const Readings& readings) {
    QList<quint8> columns;
    for (const Piece& piece : frame.pieces) {
        if (const auto* characters = std::get_if<QByteArray>(&piece))
            columns += textColumns(*characters);
        else
            columns += textColumns(fieldText(std::get<Field>(piece), readings), Zero::Plain);
    }
    return columns;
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
void rollChangedCharacters(QList<quint8>& columns, const QList<quint8>& old, const QByteArray& now,
                           const QByteArray& before, int msIntoSecond) {
    const int step = msIntoSecond / kRollStepMs;
    if (step >= kRollSteps || before.size() != now.size())
        return;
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
        const int panelWidth = characters * kCellWidth;
        const int textWidth = int(shownText(frame, readings).size()) * kCellWidth;
        const int way = frame.leavesPanel ? panelWidth + textWidth
                                          : panelWidth - runningStop(panelWidth, textWidth);
        return way * kRunningStepMs + holdMs(frame);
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
    QList<quint8> columns = shownColumns(frame, readings);
    const int panelWidth = int(picture.columns.size());
    const int textWidth = int(columns.size());
    int left = 0;
    switch (frame.effect) {
    case Effect::Running:
        left = runningPosition(frame, elapsedMs, panelWidth, textWidth);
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
        rollChangedCharacters(columns, shownColumns(frame, aSecondBefore),
                              shownText(frame, readings), shownText(frame, aSecondBefore),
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
