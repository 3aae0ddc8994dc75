// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

#include <span>

namespace lumoractl {

// The words of lumoractl's human messages, in the user's language: Words::tr("..."). The --json
// object, the exit statuses and what goes to standard output for scripts stay as they are.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(lumoractl)
};

// What lumoractl exits with. A script can tell each way the display or its port failed;
// the statuses from 64 up follow the BSD sysexits convention.
enum class ExitStatus : int {
    Done = 0,
    NoReply = 1,
    WrongReply = 2,
    NoSuchPort = 3,
    PortInUse = 4,
    AccessDenied = 5,
    Usage = 64,
    BadData = 65,
    NoInput = 66,
    CannotCreate = 73,
    SerialFailure = 74,
    // Stopped by a signal, numbered as a shell numbers such an end: 128 and the signal.
    HungUp = 129,
    Interrupted = 130,
    Terminated = 143,
};

// The status of a run that a signal (SIGHUP, SIGINT or SIGTERM) stopped.
ExitStatus stoppedBy(int signal);

struct ExitStatusInfo {
    ExitStatus status;
    const char* name;    // the "outcome" of the --json object
    const char* meaning; // for --help and the manual, in English (Words::tr translates it)
};

std::span<const ExitStatusInfo> exitStatuses();
const ExitStatusInfo& infoOf(ExitStatus status);

// What ends a command early: its exit status, what standard error says about it, and what
// the --json object adds beside the error.
struct Failure {
    ExitStatus status;
    QStringList lines;
    QJsonObject json = {};
};

// Throws the Failure of bad usage: the line and where to look for help.
[[noreturn]] void badUsage(const QString& line);
// Throws the Failure of bad data (ExitStatus::BadData) that the line tells.
[[noreturn]] void badData(const QString& line);

} // namespace lumoractl
