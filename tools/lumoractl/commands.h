// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <memory>
#include <span>

namespace lumoractl {

class DisplaySession;
class Reporter;
struct Invocation;

// A command that does not end in "done" throws Failure; what it reported before that stays
// reported.
using CommandFunction = void (*)(const Invocation& call, Reporter& out);

struct Command {
    const char* name;
    int fewestArguments;
    int mostArguments;
    QStringList ownOptions; // the options that belong to this command alone
    CommandFunction run;
};

std::span<const Command> commands();
// The command of that name; none when there is no such command.
const Command* findCommand(const QString& name);

// Each command, as the table of commands() names it.
void listPortsCommand(const Invocation& call, Reporter& out);
void testCommand(const Invocation& call, Reporter& out);
void readCommand(const Invocation& call, Reporter& out);
void writeCommand(const Invocation& call, Reporter& out);
void deleteCommand(const Invocation& call, Reporter& out);
void normalCommand(const Invocation& call, Reporter& out);
void backupCommand(const Invocation& call, Reporter& out);
void restoreCommand(const Invocation& call, Reporter& out);
void composeCommand(const Invocation& call, Reporter& out);

// The session on the port the invocation names; the port goes into the JSON object.
std::unique_ptr<DisplaySession> openSession(const Invocation& call, Reporter& out);

} // namespace lumoractl
