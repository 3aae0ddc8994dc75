// SPDX-License-Identifier: GPL-3.0-or-later
// lumoractl: the display's ten message slots from a script, over the same link as the window.

#include "arguments.h"
#include "commands.h"
#include "exit_status.h"
#include "reporter.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace lumoractl;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumoractl"));

    Invocation call;
    try {
        call = parseArguments(QCoreApplication::arguments());
    } catch (const Failure& failure) {
        Reporter(false, false).error(failure.lines);
        return int(failure.status);
    }
    if (call.help) {
        QTextStream(stdout) << helpText();
        return 0;
    }

    Reporter out(call.json, call.quiet);
    out.json().insert(QStringLiteral("command"), call.command);
    try {
        findCommand(call.command)->run(call, out);
    } catch (const Failure& failure) {
        out.finish(failure.status, failure.lines);
        return int(failure.status);
    }
    out.finish(ExitStatus::Done);
    return 0;
}
