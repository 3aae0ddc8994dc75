// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/main_form.h"
#include "language/translators.h"
#include "link/port_directory.h"
#include "widgets/display_pictures.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <future>
#include <vector>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const lumora::CommandLine line = lumora::splitAtDashes(arguments);
    // Answered before QApplication exists, so that they need no display: a window-free
    // application is enough to carry the translation.
    if (lumora::terminalAnswer(line.beforeDashes)) {
        QCoreApplication answering(argc, argv);
        lumora::installTranslators(answering);
        std::fputs(lumora::terminalAnswer(line.beforeDashes)->toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Listing the machine's serial ports takes about as long as the rest of the start-up up to
    // the port list (every terminal of the system is looked at), so it runs beside it.
    std::future<lumora::PortDirectory> ports =
        std::async(std::launch::async, [] { return lumora::PortDirectory::fromSystem(); });
    // Qt is shown only the arguments before "--", so that a file named like one of its options
    // stays a file.
    int qtArgumentCount = int(line.beforeDashes.size());
    std::vector<char*> qtArguments(argv, argv + qtArgumentCount);
    qtArguments.push_back(nullptr);
    QApplication app(qtArgumentCount, qtArguments.data());
    lumora::installTranslators(app);
    const lumora::StartFile start =
        lumora::startFile(QApplication::arguments().mid(1), line.afterDashes);
    if (!start.problem.isEmpty()) {
        std::fputs(lumora::badUsageText(start.problem).toLocal8Bit().constData(), stderr);
        return lumora::kBadUsageStatus;
    }
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setWindowIcon(lumora::programIcon());
    lumora::Main_Form1 window([&ports] { return ports.get(); });
    window.show();
    // "lumora FILE.msg", as a file manager starts it: the file opens once the window is up, so
    // that a file which cannot be opened gets its box over the window.
    if (!start.path.isEmpty()) {
        QTimer::singleShot(0, &window,
                           [&window, path = start.path] { window.openMessageFile(path); });
    }
    return app.exec();
}
