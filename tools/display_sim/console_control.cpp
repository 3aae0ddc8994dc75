// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_control.h"

#include "console_report.h"
#include "display_simulator.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace lumora {
namespace {

// A socket pair. The signal handler writes to end 1 and the event loop watches end 0; both stay -1
// until quitOnSignals succeeds.
int quitPipe[2] = {-1, -1};

void onQuitSignal(int) {
    // The handler only writes one byte with write(2), which may be called from a signal handler.
    // The quit itself happens later in the event loop.
    const char byte = 'q';
    [[maybe_unused]] const ssize_t ignored = ::write(quitPipe[1], &byte, 1);
}

} // namespace

void quitOnSignals(QCoreApplication& app) {
    // If the pair cannot be made, no handler is installed, and the signals keep their default
    // effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

void pcModeOnEnter(DisplaySimulator& display) {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &display);
    QObject::connect(notifier, &QSocketNotifier::activated, &display, [notifier, &display] {
        char buffer[256];
        // Any input, such as a line, sets PC mode. At end of input or on an error the notifier is
        // disabled, so a closed standard input does not keep waking the loop.
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            notifier->setEnabled(false);
            return;
        }
        display.setPcMode(true);
        out() << "Display in PC mode.\n" << Qt::flush;
    });
}

} // namespace lumora
