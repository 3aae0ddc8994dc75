// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"
#include "app/main_form.h"
#include "support/main_window_fixture.h"
#include "support/test_main.h"

#include <QLabel>
#include <QLineEdit>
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

enum class Closing { Enter, Escape, OkButton, CloseBox };

QString labelText(QWidget* box, const char* name) {
    return child<QLabel>(box, name)->text();
}

// A click on the window's button as the window system brings it, so that a window blocked by a
// modal box never gets it.
void clickThroughTheWindow(Main_Form1& window, const char* button) {
    const auto* target = child<QPushButton>(&window, button);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      target->mapTo(&window, target->rect().center()));
}

} // namespace

void AboutBoxTest::showsTheProgramAndWhatItIsFor() {
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Lumora"));
    QCOMPARE(labelText(&about, "lblTitle"), QStringLiteral("Lumora"));
    QCOMPARE(labelText(&about, "lblVersion"), QStringLiteral("Version 1.0"));
    const QStringList description = labelText(&about, "lblDescription").split('\n');
    QCOMPARE(description, QStringList({"Simple tool for entering text messages on",
                                       "Dot matrix LED running display"}));
    const auto* notice = child<QLabel>(&about, "lblDisclaimer");
    QVERIFY(notice->text().contains(
        QStringLiteral("free software under the GNU General Public License, version 3 or later")));
    QVERIFY(notice->text().contains(QStringLiteral("no warranty")));
    // The whole notice fits its label: no line is cut off at the bottom of the box.
    QVERIFY(notice->heightForWidth(notice->width()) <= notice->height());
    QCOMPARE(about.size(), QSize(383, 246));
    QVERIFY(about.isModal());

    // The photo in a 2-pixel sunken border, the box sized to both.
    const auto* picture = child<QLabel>(&about, "picIcon");
    QCOMPARE(picture->geometry(), QRect(120 / 15, 120 / 15, 2175 / 15, 1215 / 15));
    QCOMPARE(picture->frameShadow(), QFrame::Sunken);
    QCOMPARE(picture->frameWidth(), 2);
    QCOMPARE(picture->contentsRect().size(), picture->pixmap().size());
}

void AboutBoxTest::closes_data() {
    // clang-format off
    QTest::addColumn<Closing>("how");
    QTest::newRow("enter") << Closing::Enter;
    QTest::newRow("escape") << Closing::Escape;
    QTest::newRow("ok") << Closing::OkButton;
    QTest::newRow("close box") << Closing::CloseBox;
    // clang-format on
}

void AboutBoxTest::closes() {
    QFETCH(Closing, how);
    Main_Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        QVERIFY(about);
        seen = true;
        // The main window takes no input while the box is open.
        clickThroughTheWindow(window, "cmd_AddSpace");
        switch (how) {
        case Closing::Enter:
            QTest::keyClick(about, Qt::Key_Return);
            break;
        case Closing::Escape:
            QTest::keyClick(about, Qt::Key_Escape);
            break;
        case Closing::OkButton:
            QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            break;
        case Closing::CloseBox:
            about->close();
            break;
        }
    });
    window.findChild<QAction*>("mnuAbout")->trigger();
    QVERIFY(seen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const auto* field = child<QLineEdit>(&window, "txt_field");
    QCOMPARE(field->text(), QString());
    // With the box closed, the same click reaches the window.
    clickThroughTheWindow(window, "cmd_AddSpace");
    QCOMPARE(field->text(), QStringLiteral(" "));
}

LUMORA_TEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
