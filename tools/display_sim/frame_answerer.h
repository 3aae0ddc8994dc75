// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_slot.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace lumora {

// The display's memory, its ten slots and its mode, and what it answers to each frame:
//   "T"                      -> "O"
//   "I"                      -> no reply; the display goes to normal mode
//   "R" code                 -> status ("F" active, "D" deleted) and the slot's text padded
//                               to 250 bytes: 251 bytes in all
//   "W" code length text sum -> "O" once stored; "E" when the sum of the text bytes modulo
//                               256 is wrong
//   "D" code                 -> "O"; the slot is marked deleted, its text kept
// A slot code above 9 gets "E".
class FrameAnswerer : public QObject {
    Q_OBJECT
public:
    explicit FrameAnswerer(QObject* parent = nullptr);

    // Answers a whole frame; note says what the display did. An empty reply is none.
    QByteArray answer(const QByteArray& frame, QString& note);

    const DisplaySlot& slot(int code) const;
    void setSlot(int code, const DisplaySlot& slot);
    const DisplaySlots& storedSlots() const { return slots_; }
    // All ten at once, as a display starts with them; slotChanged() is not raised.
    void restoreSlots(const DisplaySlots& stored) { slots_ = stored; }

    bool pcMode() const { return pcMode_; }
    void setPcMode(bool on) { pcMode_ = on; }
    void setPadding(char padding) { padding_ = padding; }

signals:
    // The slot's status or text changed: written, deleted, or set from outside.
    void slotChanged(int code);

private:
    DisplaySlots slots_;
    bool pcMode_ = true;
    char padding_ = ' ';
};

} // namespace lumora
