// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "simulator_window.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <memory>

// The simulator's --window mode and its options. Without --window the simulator stays a
// console program that needs no display connection.
namespace lumora {

// A window needs a graphical application, which needs a display connection, so the choice is
// made from the command line before the options are read.
std::unique_ptr<QCoreApplication> makeSimulatorApplication(int& argc, char** argv);

QList<QCommandLineOption> windowOptions();

// False with `problem` set when an option is out of range, or given without --window.
bool readWindowOptions(const QCommandLineParser& parser, WindowSettings& settings,
                       QString& problem);

// The window, shown, when --window was given; nothing otherwise.
std::unique_ptr<SimulatorWindow> openWindowIfAsked(const QCommandLineParser& parser,
                                                   DisplaySimulator& display,
                                                   const WindowSettings& settings);

} // namespace lumora
