// SPDX-License-Identifier: GPL-3.0-or-later
#include "arguments.h"

#include "commands.h"
#include "exit_status.h"
#include "shown_text.h"

#include <QCommandLineParser>

namespace lumoractl {
namespace {

std::optional<QString> valueOf(const QCommandLineParser& parser, const QString& name) {
    // Unset gives nullopt, which keeps an option that was not given apart from one given with an
    // empty value.
    return parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt;
}

// The rest of the command line, once it parsed: the command with its arguments and options.
void readInvocation(const QCommandLineParser& parser, Invocation& call) {
    // Unset gives an empty string, and later code reads that as no port chosen.
    call.port = parser.value(QStringLiteral("port"));
    // Only an explicitly empty value such as --port "" is refused; badUsage is caught in
    // parseArguments as a Failure, so the first check that fails here is the one reported.
    if (parser.isSet(QStringLiteral("port")) && call.port.isEmpty())
        badUsage(Words::tr("--port wants COMn, a device path or tcp://HOST:PORT."));
    // With no positional argument the command is the empty string that positional.value(0) gives.
    if (call.command.isEmpty())
        badUsage(Words::tr("No command given."));
    // Null for a name no command has; the command is looked up only after the port check.
    const Command* chosen = findCommand(call.command);
    if (!chosen)
        badUsage(Words::tr("Unknown command \"%1\".").arg(clipped(call.command)));
    if (call.arguments.size() < chosen->fewestArguments)
        badUsage(Words::tr("%1 wants more arguments.").arg(call.command));
    // For example, a command with mostArguments 2 given three arguments names arguments.at(2), the
    // first one too many, since unquoted text with spaces arrives as extra arguments.
    if (call.arguments.size() > chosen->mostArguments)
        badUsage(Words::tr("%1 takes no argument \"%2\"; put a text with spaces in quotes.")
                     .arg(call.command, clipped(call.arguments.at(chosen->mostArguments))));
    // An option that another command lists in its ownOptions is refused and the message names the
    // command it belongs to; options no command owns, such as --port, --json or --quiet, are never
    // refused here.
    for (const Command& other : commands()) {
        for (const QString& option : other.ownOptions) {
            if (&other != chosen && parser.isSet(option))
                badUsage(Words::tr("--%1 goes with %2, not with %3.")
                             .arg(option, QLatin1String(other.name), call.command));
        }
    }

    // The option values are copied only once every check above has passed.
    call.output = valueOf(parser, QStringLiteral("output"));
    call.raw = parser.isSet(QStringLiteral("raw"));
    call.file = valueOf(parser, QStringLiteral("file"));
    call.force = parser.isSet(QStringLiteral("force"));
    call.effect = valueOf(parser, QStringLiteral("effect"));
    call.content = valueOf(parser, QStringLiteral("content"));
    call.wait = valueOf(parser, QStringLiteral("wait"));
    call.custom = valueOf(parser, QStringLiteral("custom"));
}

} // namespace

Invocation parseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    // The help option is declared like the rest and handled by the caller through call.help;
    // parse, unlike process, neither prints nor exits, so every error comes back here.
    parser.addOptions({
        {{"h", "help"}, ""},
        {{"p", "port"}, "", "port"},
        {"json", ""},
        {{"q", "quiet"}, ""},
        {{"o", "output"}, "", "file"},
        {"raw", ""},
        {{"f", "file"}, "", "file"},
        {"force", ""},
        {"effect", "", "name"},
        {"content", "", "name"},
        {"wait", "", "seconds"},
        {"custom", "", "text"},
    });
    // The parser reads the whole command line even when it finds something wrong, so --json
    // is known before the error is told.
    const bool parsed = parser.parse(arguments);
    Invocation call;
    // help, json and quiet are read whether or not the parse succeeded, so an error can still be
    // given as JSON or kept quiet.
    call.help = parser.isSet(QStringLiteral("help"));
    call.json = parser.isSet(QStringLiteral("json"));
    call.quiet = parser.isSet(QStringLiteral("quiet"));
    const QStringList positional = parser.positionalArguments();
    call.command = positional.value(0);
    call.arguments = positional.mid(1);
    try {
        if (!parsed)
            badUsage(parser.unknownOptionNames().isEmpty()
                         ? parser.errorText()
                         : Words::tr("Unknown option '%1'.")
                               .arg(clipped(parser.unknownOptionNames().first())));
        // With --help the command is not checked, so "lumoractl --help" with no command is
        // accepted, while a parse error is still recorded.
        if (!call.help)
            readInvocation(parser, call);
    } catch (const Failure& failure) {
        // The failure is kept in the invocation rather than raised, and the caller decides how to
        // report it.
        call.refused = failure;
    }
    return call;
}

QString helpText() {
    QString text = Words::tr(
        "Usage: lumoractl [--port COMn|DEVICE|ADDRESS] [--json] [--quiet] COMMAND [ARGS]\n"
        "\n"
        "Works the ten message slots of the LED running-text display from a script, over the\n"
        "same serial link as Lumora's window. The display must be in PC mode. read prints a\n"
        "text without the padding the display adds (--raw keeps it); backup keeps exactly\n"
        "what the display holds, so that restore puts back the same bytes.\n"
        "\n");
    text += Words::tr(
        "Commands:\n"
        "  ports                        the serial ports as the window numbers them\n"
        "  test                         does the display answer? (Connect/Test)\n"
        "  read SLOT [-o FILE] [--raw]  print a slot's message (slots 1 to 10) and its status\n"
        "  write SLOT TEXT              write TEXT into a slot\n"
        "  write SLOT -f FILE           ... the first line of a message file (.msg)\n"
        "  write SLOT -                 ... one line of standard input\n"
        "  delete SLOT                  mark a slot deleted\n"
        "  normal                       put the display back into its normal mode (Disconnect)\n"
        "  backup DIR [--force]         save all ten slots with their status into DIR\n"
        "  restore DIR                  write a backup back: the texts and the deleted marks\n"
        "  compose --effect E --content C [--wait N] [--custom TEXT]\n"
        "                               print the command fragment Add would append\n"
        "\n");
    text += Words::tr(
        "Options:\n"
        "  -p, --port PORT         COMn as the window numbers the ports, a device path, or\n"
        "                          tcp://HOST:PORT for a display behind a serial server;\n"
        "                          without it, the one the window selects at start-up\n"
        "                          (LUMORA_PORTS is honoured)\n"
        "  --json                  print one JSON object on standard output instead\n"
        "  -q, --quiet             no messages but errors\n"
        "  -o, --output FILE       read: save the message as a message file\n"
        "  --raw                   read: keep the padding the display adds to the text\n"
        "  -f, --file FILE         write: take the message from a message file\n"
        "  --force                 backup: replace a backup already in DIR\n"
        "  --effect, --content     compose: names as in the window's lists, whatever the\n"
        "                          case, or short forms: running, move-up, clock-hh-mm,\n"
        "                          date-dd.mm, outside-temp, custom, ...\n"
        "  --wait N                compose: 0 to 99 (default 0)\n"
        "  --custom TEXT           compose: the text of --content custom\n"
        "  -h, --help              this text\n"
        "\n");
    text += Words::tr(
        "backup and restore stop after the slot at hand on SIGINT, SIGTERM or SIGHUP and say\n"
        "which slots they wrote; a backup stopped writes nothing.\n"
        "\n"
        "Exit status:\n");
    for (const ExitStatusInfo& info : exitStatuses())
        text += QStringLiteral("  %1  %2\n").arg(int(info.status), 2).arg(Words::tr(info.meaning));
    return text;
}

} // namespace lumoractl
