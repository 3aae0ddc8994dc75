// SPDX-License-Identifier: GPL-3.0-or-later
#include "exit_status.h"

#include <array>
#include <csignal>

namespace lumoractl {
namespace {

// Holds one entry per ExitStatus value, in numeric order; exitStatuses() hands out this order for
// listings. QT_TRANSLATE_NOOP only marks the meanings for translation, so the table stays in
// English. An extra entry would not compile unless the array size is raised to match.
constexpr std::array<ExitStatusInfo, 14> kExitStatuses{{
    {ExitStatus::Done, "done", QT_TRANSLATE_NOOP("lumoractl", "done")},
    {ExitStatus::NoReply, "no-reply",
     QT_TRANSLATE_NOOP("lumoractl", "the display did not answer in time")},
    {ExitStatus::WrongReply, "wrong-reply",
     QT_TRANSLATE_NOOP("lumoractl", "the display answered, but not as expected")},
    {ExitStatus::NoSuchPort, "no-such-port",
     QT_TRANSLATE_NOOP("lumoractl", "no such port, or no serial port at all")},
    {ExitStatus::PortInUse, "port-in-use",
     QT_TRANSLATE_NOOP("lumoractl", "another program holds the port")},
    {ExitStatus::AccessDenied, "access-denied",
     QT_TRANSLATE_NOOP("lumoractl", "you may not open the port's device")},
    {ExitStatus::Usage, "usage",
     QT_TRANSLATE_NOOP("lumoractl", "bad usage: an unknown command or option, no such slot")},
    {ExitStatus::BadData, "bad-data",
     QT_TRANSLATE_NOOP(
         "lumoractl",
         "bad data: a text the display cannot hold, a folder that is no whole backup")},
    {ExitStatus::NoInput, "no-input",
     QT_TRANSLATE_NOOP("lumoractl", "an input file or folder is missing or unreadable")},
    {ExitStatus::CannotCreate, "cannot-create",
     QT_TRANSLATE_NOOP("lumoractl",
                       "an output file cannot be written, or the folder holds a backup already")},
    {ExitStatus::SerialFailure, "serial-failure",
     QT_TRANSLATE_NOOP(
         "lumoractl",
         "the serial line failed otherwise (a lost line, a device that is no serial port)")},
    {ExitStatus::HungUp, "hung-up",
     QT_TRANSLATE_NOOP("lumoractl", "stopped by SIGHUP after the slot at hand")},
    {ExitStatus::Interrupted, "interrupted",
     QT_TRANSLATE_NOOP("lumoractl", "stopped by SIGINT (Ctrl+C) after the slot at hand")},
    {ExitStatus::Terminated, "terminated",
     QT_TRANSLATE_NOOP("lumoractl", "stopped by SIGTERM after the slot at hand")},
}};

} // namespace

// Refers to the static table, so the span stays valid for the whole run.
std::span<const ExitStatusInfo> exitStatuses() {
    return kExitStatuses;
}

// Any signal other than SIGHUP or SIGTERM counts as Interrupted (130), not just SIGINT.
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

// The caller's line comes first, then a pointer to --help; both go to standard error through
// Failure.
void badUsage(const QString& line) {
    throw Failure{ExitStatus::Usage, {line, Words::tr("Try 'lumoractl --help'.")}};
}

// Unlike badUsage, this adds no help line.
void badData(const QString& line) {
    throw Failure{ExitStatus::BadData, {line}};
}

// A linear search over fourteen entries, which matches on the status value.
const ExitStatusInfo& infoOf(ExitStatus status) {
    for (const ExitStatusInfo& info : kExitStatuses) {
        if (info.status == status)
            return info;
    }
    // A status that is not in the table, such as an int cast to ExitStatus, falls back to the last
    // entry, Terminated.
    return kExitStatuses.back();
}

} // namespace lumoractl
