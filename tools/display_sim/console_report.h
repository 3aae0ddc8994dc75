// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextStream>

// What lumora-display-sim tells the person at its console: where to find the display, and
// what goes over its line as it happens.
namespace lumora {

class DisplaySimulator;
class SerialServer;

// Standard output, flushed by each report.
QTextStream& out();

// The path (and address) to give Lumora, and how to start it.
void reportWhereToFind(const DisplaySimulator& display, const SerialServer* server);
// Every frame and its reply, and the line hanging up and coming back.
void reportTraffic(DisplaySimulator& display);
// The serial server's clients coming, leaving and being dropped.
void reportClients(SerialServer& server);

} // namespace lumora
