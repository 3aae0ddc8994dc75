// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace lumoractl {

class DisplaySession;
class Reporter;
struct Invocation;

// Runs the command the invocation names. A command that does not end in "done" throws
// Failure; what it reported before that stays reported.
void runCommand(const Invocation& call, Reporter& out);

// Each command, as runCommand calls it.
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
