// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_simulator.h"
#include "led/panel_player.h"
#include "led/panel_settings.h"

#include <QWidget>

class QPushButton;

namespace lumora {

class PanelView;
class SlotList;

struct WindowSettings {
    led::PanelSettings panel;
    QString lumoraPort; // what to give Lumora, when not the display's path (a tcp:// address)
};

// The simulated display's face: the panel playing the slots as the display does, and the list
// of the ten slots. What Lumora writes or deletes shows at once.
class SimulatorWindow : public QWidget {
    Q_OBJECT
public:
    SimulatorWindow(DisplaySimulator& display, const WindowSettings& settings,
                    QWidget* parent = nullptr);

    led::PanelPlayer& player() { return player_; }

private:
    void showSlot(int code);
    void onSlotChanged(int code);
    void showPlayMode();

    DisplaySimulator& display_;
    led::PanelPlayer player_;
    PanelView* panel_;
    SlotList* slotList_;
    QPushButton* playAll_;
};

} // namespace lumora
