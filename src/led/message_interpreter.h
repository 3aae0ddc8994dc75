// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/live_content.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>
#include <variant>

// Reads a message as the display plays it: the codes that Lumora's Add writes split it into
// frames, each with its effect, what it shows and how long it waits. Whatever is no such code
// is shown as it stands.
namespace lumora::led {

enum class Effect {
    Running,         // "^A ": in from the right, out to the left
    MoveUp,          // "^U": slides up from below
    MoveDown,        // "^L": slides down from above
    MoveUpDown,      // "^R": every other column from below, the others from above
    Static,          // "^P": still
    Still,           // "^D": the item that follows, still
    AnimatedSeconds, // "^d": still, and each new second rolls in
};

// Still text stands where it is shown; the others move.
inline bool isStill(Effect effect) {
    return effect == Effect::Static || effect == Effect::Still || effect == Effect::AnimatedSeconds;
}

// A piece of what a frame shows: characters as they stand, or a field the display fills in.
using Piece = std::variant<QByteArray, Field>;

struct Frame {
    Effect effect = Effect::Running;
    QList<Piece> pieces;
    // The wait behind the frame ("^05"), in seconds.
    std::optional<int> waitSeconds;
    // Running text leaves the panel to the left, unless still text follows it: then it stops
    // where it came to rest, which is where the still text stands, as Add's running clock
    // followed by the same clock held means it.
    bool leavesPanel = true;
    // The part of the message this frame was read from, for the notes.
    QByteArray source;
};

struct Interpretation {
    QList<Frame> frames;
    // Each place where the display's behaviour is not known, said once.
    QStringList notes;
};

// The message as it arrived on the serial line, in the display's code page.
Interpretation interpretMessage(const QByteArray& message);

QByteArray shownText(const Frame& frame, const Readings& readings);

// The notes of interpretMessage, and one for each still or moving frame whose text is wider
// than a panel of `characters`: the panel shows its start and cuts it at the right edge.
// Spaces at its end are not counted, since cutting them changes nothing on the panel.
QStringList panelNotes(const QByteArray& message, int characters);

} // namespace lumora::led
