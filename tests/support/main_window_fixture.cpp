// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QTest>

void MainWindowFixture::open() {
    window_.reset();
    window_ = std::make_unique<lumora::Main_Form1>();
    window_->show();
    activate();
}

void MainWindowFixture::activate() const {
    window_->activateWindow();
    // Not qWaitForWindowActive: it counts the window active while a closed popup of it still
    // holds the focus, and keys would go to that popup.
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
}

void MainWindowFixture::close() {
    if (window_)
        window_->MakeDisconnect();
    window_.reset();
}

void MainWindowFixture::typeIntoField(const QString& text) const {
    field()->setFocus();
    QTest::keyClicks(field(), text);
}

void MainWindowFixture::typeCustom(const QString& text) const {
    custom()->setFocus();
    QTest::keyClicks(custom(), text);
}
