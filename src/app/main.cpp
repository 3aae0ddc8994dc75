// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"
#include "widgets/display_pictures.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setWindowIcon(lumora::programIcon());
    lumora::Main_Form1 window;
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
