// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"
#include "link/port_directory.h"
#include "widgets/display_pictures.h"

#include <QApplication>
#include <QTimer>

#include <future>

int main(int argc, char* argv[]) {
    // Listing the machine's serial ports takes about as long as the rest of the start-up up to
    // the port list (every terminal of the system is looked at), so it runs beside it.
    std::future<lumora::PortDirectory> ports =
        std::async(std::launch::async, [] { return lumora::PortDirectory::fromSystem(); });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setWindowIcon(lumora::programIcon());
    lumora::Main_Form1 window([&ports] { return ports.get(); });
    window.show();
    // "lumora FILE.msg", as a file manager starts it: the file opens once the window is up, so
    // that a file which cannot be opened gets its box over the window.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString& path = arguments.at(1);
        QTimer::singleShot(0, &window, [&window, path] { window.openMessageFile(path); });
    }
    return app.exec();
}
