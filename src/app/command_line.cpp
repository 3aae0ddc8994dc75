// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/version.h"

#include <QCoreApplication>

namespace lumora {
namespace {

const QString kEndOfOptions = QStringLiteral("--");

// A lone "-" is not an option, since it needs more than one character, so it counts as a file
// name; "-x" and "--x" are options.
bool isOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

// Translated under the "CommandLine" context, so the translators that main installs before
// answering supply the text in the user's language.
QString usageText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: lumora [Qt options] [FILE.msg]\n"
        "       lumora --help | --version\n"
        "\n"
        "Writes the messages of an LED running-text display and moves them between the PC and\n"
        "the display over a serial port. Opens one window; with FILE.msg, that message file\n"
        "is opened in it. A file whose name starts with \"-\" goes after \"--\":\n"
        "lumora -- -draft.msg\n"
        "\n"
        "Options:\n"
        "  --help       this text\n"
        "  --version    the program's version\n"
        "  the options every Qt program takes, such as -platform NAME and -style NAME\n"
        "\n"
        "Environment:\n"
        "  LUMORA_LANGUAGE       the language of the window, en or ru; without it, the\n"
        "                        system's (LANG)\n"
        "  LUMORA_PORTS          device paths separated by colons that replace the list of\n"
        "                        ports, the first being COM1; an entry tcp://HOST:PORT reaches a\n"
        "                        display behind a serial server\n"
        "  LUMORA_TEST_DEVICES   a folder whose entries stand for the machine's serial devices,\n"
        "                        for trying the port list\n");
}

} // namespace

// Only the first "--" splits, and it lands in neither half; a later "--" stays in afterDashes as a
// file name. Example: {"lumora", "-style", "x", "--", "-draft.msg"} gives before {"lumora",
// "-style", "x"} and after {"-draft.msg"}. Without "--", everything is before and after is empty.
CommandLine splitAtDashes(const QStringList& arguments) {
    const qsizetype dashes = arguments.indexOf(kEndOfOptions);
    if (dashes < 0)
        return {arguments, {}};
    return {arguments.first(dashes), arguments.sliced(dashes + 1)};
}

std::optional<QString> terminalAnswer(const QStringList& beforeDashes) {
    // mid(1) skips the program name. The first of --help or --version in order wins, so "lumora
    // --version --help" prints the version; other arguments are passed over here.
    for (const QString& argument : beforeDashes.mid(1)) {
        if (argument == QLatin1String("--help"))
            return usageText();
        if (argument == QLatin1String("--version"))
            return QStringLiteral("lumora %1\n").arg(QLatin1String(kVersion));
    }
    return std::nullopt;
}

// Files are gathered from what Qt left and then from afterDashes. The first option-like argument
// before "--" stops with a problem before the files are counted.
StartFile startFile(const QStringList& leftByQt, const QStringList& afterDashes) {
    QStringList files;
    for (const QString& argument : leftByQt) {
        if (isOption(argument))
            return {
                {},
                QCoreApplication::translate("CommandLine", "Unknown option '%1'.").arg(argument)};
        files.append(argument);
    }
    files.append(afterDashes);
    // Example: "lumora a.msg -- b.msg" gives files {a.msg, b.msg}, and the problem names b.msg,
    // the second one.
    if (files.size() > 1)
        return {{},
                QCoreApplication::translate("CommandLine",
                                            "One message file at a time; \"%1\" is one too many.")
                    .arg(files.at(1))};
    // value(0) gives an empty path when no file was named, which means "open none".
    return {files.value(0), {}};
}

QString badUsageText(const QString& problem) {
    // The problem, then the hint, each on its own line.
    return QStringLiteral("lumora: %1\n%2\n")
        .arg(problem, QCoreApplication::translate("CommandLine", "Try 'lumora --help'."));
}

} // namespace lumora
