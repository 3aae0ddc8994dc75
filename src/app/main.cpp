// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"
#include "widgets/artwork.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setWindowIcon(lumora::programIcon());
    lumora::Main_Form1 window;
    window.show();
    return app.exec();
}
