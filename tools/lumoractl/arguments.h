// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exit_status.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lumoractl {

// The command line, parsed: the options before or after the command, the command and its
// own arguments.
struct Invocation {
    // The bad usage (ExitStatus::Usage) of a command line that could not be taken; what could
    // be read of it (--json, --quiet, the command) is filled in all the same.
    std::optional<Failure> refused;
    bool help = false;
    bool json = false;
    bool quiet = false;
    QString port; // empty: the port the window selects at start-up
    QString command;
    QStringList arguments; // what follows the command

    std::optional<QString> output; // read -o
    bool raw = false;              // read --raw
    std::optional<QString> file;   // write -f
    bool force = false;            // backup --force
    std::optional<QString> effect; // compose
    std::optional<QString> content;
    std::optional<QString> wait;
    std::optional<QString> custom;
};

Invocation parseArguments(const QStringList& arguments);

// What --help prints: the commands, the options and the exit statuses.
QString helpText();

} // namespace lumoractl
