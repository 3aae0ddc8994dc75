// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/private_port.h"
#include "support/private_settings.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, but every dialog is a Qt widget the test can reach, the tests run without a
// display unless one is asked for, the port list holds the test's own port, and the settings
// kept between runs are the test's own.
#define LUMORA_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char* argv[]) {                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        usePrivatePortUnlessNamed();                                                               \
        keepSettingsPrivate();                                                                     \
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi);                                                         \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
