// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_simulator.h"

#include <QTreeWidget>

namespace lumora {

enum class SlotStatus { Active, Deleted, Empty };

// A deleted slot keeps its text but the display no longer plays it; an empty one has nothing
// to play.
SlotStatus slotStatus(const DisplaySimulator::Slot& slot);

// The display's ten slots, "1" to "10", each with its status and its text; under a slot, a
// line for each place where the display's behaviour is not known. The slot on the panel is
// the selected one; clicking a slot asks to play it alone.
class SlotList : public QTreeWidget {
    Q_OBJECT
public:
    // The notes under a slot are those of a panel this many characters wide.
    SlotList(int characters, QWidget* parent = nullptr);

    void showSlot(int code, const DisplaySimulator::Slot& slot);
    // -1 when nothing plays.
    void setPlaying(int code);

signals:
    void slotChosen(int code);

private:
    QTreeWidgetItem* itemOf(int code) const;

    int characters_;
};

} // namespace lumora
