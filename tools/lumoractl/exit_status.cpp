// SPDX-License-Identifier: GPL-3.0-or-later
#include "exit_status.h"

#include <array>
#include <csignal>

namespace lumoractl {
namespace {

constexpr std::array<ExitStatusInfo, 14> kExitStatuses{{
    {ExitStatus::Done, "done", "done"},
    {ExitStatus::NoReply, "no-reply", "the display did not answer in time"},
    {ExitStatus::WrongReply, "wrong-reply", "the display answered, but not as expected"},
    {ExitStatus::NoSuchPort, "no-such-port", "no such port, or no serial port at all"},
    {ExitStatus::PortInUse, "port-in-use", "another program holds the port"},
    {ExitStatus::AccessDenied, "access-denied", "you may not open the port's device"},
    {ExitStatus::Usage, "usage", "bad usage: an unknown command or option, no such slot"},
    {ExitStatus::BadData, "bad-data",
     "bad data: a text the display cannot hold, a folder that is no whole backup"},
    {ExitStatus::NoInput, "no-input", "an input file or folder is missing or unreadable"},
    {ExitStatus::CannotCreate, "cannot-create",
     "an output file cannot be written, or the folder holds a backup already"},
    {ExitStatus::SerialFailure, "serial-failure",
     "the serial line failed otherwise (a lost line, a device that is no serial port)"},
    {ExitStatus::HungUp, "hung-up", "stopped by SIGHUP after the slot at hand"},
    {ExitStatus::Interrupted, "interrupted", "stopped by SIGINT (Ctrl+C) after the slot at hand"},
    {ExitStatus::Terminated, "terminated", "stopped by SIGTERM after the slot at hand"},
}};

} // namespace

std::span<const ExitStatusInfo> exitStatuses() {
    return kExitStatuses;
}

ExitStatus stoppedBy(int signal) {
    switch (signal) {
    case SIGHUP:
        return ExitStatus::HungUp;
    case SIGTERM:
        return ExitStatus::Terminated;
    default:
        return ExitStatus::Interrupted;
    }
}

void badUsage(const QString& line) {
    throw Failure{ExitStatus::Usage, {line, QStringLiteral("Try 'lumoractl --help'.")}};
}

const ExitStatusInfo& infoOf(ExitStatus status) {
    for (const ExitStatusInfo& info : kExitStatuses) {
        if (info.status == status)
            return info;
    }
    return kExitStatuses.back();
}

} // namespace lumoractl
