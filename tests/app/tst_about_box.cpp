// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"
#include "app/main_form.h"
#include "support/test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace lumora;

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheProgramAndWhatItIsFor();
    void closes_data();
    void closes();
};

namespace {

QString labelText(QWidget* box, const char* name) {
    return box->findChild<QLabel*>(QLatin1String(name))->text();
}

} // namespace

void AboutBoxTest::showsTheProgramAndWhatItIsFor() {
    for (int opening = 0; opening < 2; ++opening) {
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Lumora"));
        QCOMPARE(labelText(&about, "lblTitle"), QStringLiteral("Lumora"));
        QCOMPARE(labelText(&about, "lblVersion"), QStringLiteral("Version 1.0"));
        const QStringList description = labelText(&about, "lblDescription").split('\n');
        QCOMPARE(description, QStringList({"Simple tool for entering text messages on",
                                           "Dot matrix LED running display"}));
        QVERIFY(!labelText(&about, "lblDisclaimer").isEmpty());
        QCOMPARE(about.size(), QSize(383, 246));
        QVERIFY(about.isModal());
    }
}

void AboutBoxTest::closes_data() {
    // clang-format off
    QTest::addColumn<QString>("how");
    QTest::newRow("enter") << "enter";
    QTest::newRow("escape") << "escape";
    QTest::newRow("ok") << "ok";
    QTest::newRow("close box") << "close";
    // clang-format on
}

void AboutBoxTest::closes() {
    QFETCH(QString, how);
    Main_Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        QVERIFY(about);
        seen = true;
        // The main window takes no input while the box is open.
        QVERIFY(QApplication::activeModalWidget() != &window);
        if (how == "enter")
            QTest::keyClick(about, Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(about, Qt::Key_Escape);
        else if (how == "ok")
            QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        else
            about->close();
    });
    window.findChild<QAction*>("mnuAbout")->trigger();
    QVERIFY(seen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

LUMORA_TEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
