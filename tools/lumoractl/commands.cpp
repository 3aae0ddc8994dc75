// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "arguments.h"
#include "backup_folder.h"
#include "display_session.h"
#include "editor/message_file.h"
#include "exit_status.h"
#include "link/outcome_text.h"
#include "message_input.h"
#include "port_report.h"
#include "reporter.h"

#include <array>

namespace lumoractl {
namespace {

// The slot goes into the JSON before the display is opened.
int slotArgument(const Invocation& call, Reporter& out) {
    const int slot = parseSlot(call.arguments.first());
    out.json().insert(QStringLiteral("slot"), slot);
    return slot;
}

// The text write sends, from exactly one of its three sources, and what to call it in an error.
QString messageToWrite(const Invocation& call, QString& what) {
    // Only an exact "-" after the slot means standard input.
    const bool fromStandardInput = call.arguments.size() == 2 && call.arguments.at(1) == "-";
    // -f is taken only with the slot alone; "write 3 -f m.txt" leaves the arguments as {"3"}.
    if (call.file && call.arguments.size() == 1) {
        what = *call.file;
        return messageFromFile(*call.file);
    }
    if (!call.file && fromStandardInput) {
        what = Words::tr("Standard input");
        return messageFromStandardInput();
    }
    // Checked after "-", so a lone "-" is never sent as the message itself.
    if (!call.file && call.arguments.size() == 2) {
        what = Words::tr("The message");
        return call.arguments.at(1);
    }
    // Every other mix ends here, for example -f together with TEXT, or neither a file nor a second
    // argument.
    badUsage(Words::tr("write wants one of TEXT, -f FILE or -."));
}

} // namespace

// Built once and kept static, so the returned span stays valid. For write the counts 1 and 2 match
// messageToWrite: the slot alone with -f, or the slot and one more argument.
std::span<const Command> commands() {
    // clang-format off
    static const std::array<Command, 9> kCommands{{
        {"ports",   0, 0, {},                                     listPortsCommand},
        {"test",    0, 0, {},                                     testCommand},
        {"read",    1, 1, {"output", "raw"},                      readCommand},
        {"write",   1, 2, {"file"},                               writeCommand},
        {"delete",  1, 1, {},                                     deleteCommand},
        {"normal",  0, 0, {},                                     normalCommand},
        {"backup",  1, 1, {"force"},                              backupCommand},
        {"restore", 1, 1, {},                                     restoreCommand},
        {"compose", 0, 0, {"effect", "content", "wait", "custom"}, composeCommand},
    }};
    // clang-format on
    return kCommands;
}

// An exact, case-sensitive match on the name; an unknown name gives nullptr.
const Command* findCommand(const QString& name) {
    for (const Command& command : commands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// The port and device are recorded as soon as the session exists, and the caller owns the session
// from then on.
std::unique_ptr<DisplaySession> openSession(const Invocation& call, Reporter& out) {
    auto session = std::make_unique<DisplaySession>(call.port);
    out.json().insert(QStringLiteral("port"), session->portName());
    out.json().insert(QStringLiteral("device"), session->device());
    return session;
}

// The entries and the JSON are filled before requirePorts, so they are reported even when
// requirePorts throws.
void listPortsCommand(const Invocation&, Reporter& out) {
    const lumora::PortListing listing = listMachinePorts();
    for (const lumora::PortEntry& entry : listing.entries)
        out.result(portFields(entry));
    out.json().insert(QStringLiteral("ports"), portsJson(listing));
    requirePorts(listing);
}

void testCommand(const Invocation& call, Reporter& out) {
    // The session is a temporary and is destroyed at the end of this statement, after the test.
    openSession(call, out)->test();
    out.message({lumora::displayWords(lumora::kConnectedText)});
}

void readCommand(const Invocation& call, Reporter& out) {
    const int slot = slotArgument(call, out);
    const lumora::StoredMessage stored = openSession(call, out)->read(slot);
    // --raw keeps the padding exactly as the display answered; otherwise withoutPadding strips it.
    const QString text = call.raw ? stored.text : lumora::withoutPadding(stored.text);
    out.json().insert(QStringLiteral("status"), statusName(stored.isActive()));
    out.json().insert(QStringLiteral("text"), text);
    // With -o the text goes to the file instead of the result output, while the JSON still holds
    // it.
    if (call.output) {
        const lumora::MessageWrite write = lumora::WriteFile(*call.output, text);
        if (!write.written)
            throw Failure{ExitStatus::CannotCreate,
                          {lumora::cannotSaveText(*call.output), write.reason}};
        out.json().insert(QStringLiteral("file"), *call.output);
    } else {
        out.result({text});
    }
    out.message(lumora::messageReadText(stored.isActive()));
}

void writeCommand(const Invocation& call, Reporter& out) {
    const int slot = slotArgument(call, out);
    QString what;
    const QString text = messageToWrite(call, what);
    // The message is checked before the display is opened, so a refused text never reaches it.
    checkMessage(text, what);
    out.json().insert(QStringLiteral("length"), text.size());
    openSession(call, out)->write(slot, text);
    out.message({lumora::displayWords(lumora::kSentText)});
}

void deleteCommand(const Invocation& call, Reporter& out) {
    const int slot = slotArgument(call, out);
    openSession(call, out)->remove(slot);
    out.message({lumora::messageDeletedText(slot)});
}

void normalCommand(const Invocation& call, Reporter& out) {
    openSession(call, out)->normal();
}

} // namespace lumoractl
