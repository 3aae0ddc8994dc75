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

    const Invocation call = parseArguments(QCoreApplication::arguments());
    if (call.help && !call.refused) {
        QTextStream(stdout) << helpText();
        return 0;
    }

    Reporter out(call.json, call.quiet);
    out.json().insert(QStringLiteral("command"), call.command);
    try {
        if (call.refused)
            throw *call.refused;
        findCommand(call.command)->run(call, out);
    } catch (const Failure& failure) {
        for (auto field = failure.json.begin(); field != failure.json.end(); ++field)
            out.json().insert(field.key(), field.value());
        out.finish(failure.status, failure.lines);
        return int(failure.status);
    }
    out.finish(ExitStatus::Done);
    return 0;
}
