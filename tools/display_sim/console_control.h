// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// How the person at lumora-display-sim's console works it.
namespace lumora {

class DisplaySimulator;

// Ctrl+C, a kill or a closed terminal ends the event loop, so the display cleans up after
// itself (its link above all).
void quitOnSignals(QCoreApplication& app);
// A line on standard input stands for the display's own menu: back into PC mode.
void pcModeOnEnter(DisplaySimulator& display);

} // namespace lumora
