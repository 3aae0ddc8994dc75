// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window with one button, what bench_start_up measures the program's start-up
// against; it runs until it is killed. bare_window [WIDTH HEIGHT]: the size of the window, so
// that it can be as large as the program's (the pixels of a window take memory of their own).

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &window));
    if (argc == 3)
        window.setFixedSize(QString::fromLatin1(argv[1]).toInt(),
                            QString::fromLatin1(argv[2]).toInt());
    window.show();
    return app.exec();
}
