// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/main_window_fixture.h"

#include <QTest>

void MainWindowFixture::open(bool activate) {
    window_.reset();
    window_ = std::make_unique<lumora::Main_Form1>();
    window_->show();
    if (activate) {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
}

void MainWindowFixture::close() {
    if (window_)
        window_->is_connected = false;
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
