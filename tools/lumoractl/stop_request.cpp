// SPDX-License-Identifier: GPL-3.0-or-later
#include "stop_request.h"

#include <array>
#include <csignal>

namespace lumoractl {
namespace {

// While a StopRequest lives, record() handles these signals. previous keeps the old actions in
// kStopSignals' order, so the destructor restores each one, and signal() reads what record()
// stored last.
constexpr std::array<int, 3> kStopSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t requested = 0;
std::array<struct sigaction, kStopSignals.size()> previous{};

void record(int signal) {
    requested = signal;
}

} // namespace

StopRequest::StopRequest() {
    // Clears a stop left by an earlier StopRequest, so it does not count now.
    requested = 0;
    struct sigaction action {};
    action.sa_handler = record;
    sigemptyset(&action.sa_mask);
    // The exchange's wait goes on where the signal found it; the stop comes after the unit.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kStopSignals.size(); ++i)
        sigaction(kStopSignals[i], &action, &previous[i]);
}

StopRequest::~StopRequest() {
    for (size_t i = 0; i < kStopSignals.size(); ++i)
        sigaction(kStopSignals[i], &previous[i], nullptr);
}

int StopRequest::signal() {
    return requested;
}

const char* StopRequest::signalName(int signal) {
    switch (signal) {
    case SIGHUP:
        return "SIGHUP";
    case SIGTERM:
        return "SIGTERM";
    // Any other value, 0 included, is named SIGINT.
    default:
        return "SIGINT";
    }
}

} // namespace lumoractl
