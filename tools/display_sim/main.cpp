// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-display-sim: plays the LED display on a pseudo-terminal (or a serial device), so
// Lumora can be tried and tested without the hardware.

#include "console_control.h"
#include "console_report.h"
#include "display_simulator.h"
#include "language/translators.h"
#include "serial_server.h"
#include "simulator_options.h"
#include "window_mode.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <memory>

using namespace lumora;

namespace {

void startDisplay(DisplaySimulator& display, const SimulatorOptions& options) {
    display.setFaults(options.faults);
    if (options.padding)
        display.setPadding(*options.padding);
    if (options.stateFile && !display.setStateFile(*options.stateFile))
        fail(display.errorString() + QLatin1Char('.'));
    const bool started =
        options.device ? display.attach(*options.device) : display.start(options.link);
    if (!started)
        fail(display.errorString() + QLatin1Char('.'));
}

// The serial server of --tcp, listening; none without it.
std::unique_ptr<SerialServer> offerOverTcp(const DisplaySimulator& display,
                                           const SimulatorOptions& options) {
    if (!options.tcpPort)
        return nullptr;
    auto server = std::make_unique<SerialServer>(display.path());
    if (!server->listen(*options.tcpPort))
        fail(server->errorString() + QLatin1Char('.'));
    reportClients(*server);
    return server;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto app = makeSimulatorApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumora-display-sim"));
    QCommandLineParser parser;
    SimulatorOptions options = readOptions(parser);

    DisplaySimulator display;
    startDisplay(display, options);
    reportTraffic(display);
    const std::unique_ptr<SerialServer> server = offerOverTcp(display, options);
    reportWhereToFind(display, server.get());

    if (server)
        options.window.lumoraPort = server->address();
    // The window speaks the user's language; the console stays English, as the protocol it
    // traces, and so do Qt's words in it (the usage, the refusals, the errors of the port): the
    // translations come in only for the window, once the console has said its piece.
    if (parser.isSet(QStringLiteral("window")))
        installTranslators(*app);
    const auto window = openWindowIfAsked(parser, display, options.window);
    quitOnSignals(*app);
    pcModeOnEnter(display);
    return app->exec();
}
