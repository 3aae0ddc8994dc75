// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_faults.h"
#include "simulator_window.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

// The command line of lumora-display-sim.
namespace lumora {

struct SimulatorOptions {
    // --link; empty for a link in a private temporary folder.
    QString link;
    // --device: a serial device to play the display on instead of a pseudo-terminal.
    std::optional<QString> device;
    std::optional<QString> stateFile;
    std::optional<char> padding;
    DisplayFaults faults;
    // --tcp: the port to offer the display on, 0 for any free one.
    std::optional<quint16> tcpPort;
    WindowSettings window;
};

// Reads the command line into parser and its options. Prints the help and exits when asked
// to, and exits with a word on what is wrong when an option is.
SimulatorOptions readOptions(QCommandLineParser& parser);

// Stops the program with the message, as for a wrong option.
[[noreturn]] void fail(const QString& message);

} // namespace lumora
