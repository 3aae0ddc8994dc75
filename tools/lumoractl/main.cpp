// SPDX-License-Identifier: GPL-3.0-or-later
// lumoractl: the display's ten message slots from a script, over the same link as the window.

#include "arguments.h"
#include "commands.h"
#include "exit_status.h"
#include "language/translators.h"
#include "reporter.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace lumoractl;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumoractl"));
    // --json is for scripts: the object, its "error" included, reads the same in every language,
    // and so do the messages beside it. The options end at "--".
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.mid(0, arguments.indexOf(QStringLiteral("--")))
             .contains(QStringLiteral("--json")))
        lumora::installTranslators(app);

    const Invocation call = parseArguments(arguments);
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
