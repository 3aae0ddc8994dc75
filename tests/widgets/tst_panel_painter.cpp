// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/code_page.h"
#include "led/frame_motion.h"
#include "led/message_interpreter.h"
#include "widgets/panel_painter.h"

#include <QDir>
#include <QTest>

using namespace lumora::led;

class PanelPainterTest : public QObject {
    Q_OBJECT
private slots:
    void frameLooksAsTheReferencePicture_data();
    void frameLooksAsTheReferencePicture();
    void dotsGrowWithTheArea_data();
    void dotsGrowWithTheArea();
};

void PanelPainterTest::frameLooksAsTheReferencePicture_data() {
    QTest::addColumn<int>("pitch");
    QTest::newRow("3 px, the main window's picture") << 3;
    QTest::newRow("6 px") << 6;
    QTest::newRow("15 px, a large preview") << 15;
}

// A clock and Cyrillic letters, eight characters wide. The references were drawn by this
// painter and checked by eye: round dots at every size, lit ones brighter at the centre with a
// faint glow, unlit ones faintly visible. On a difference the new drawing is written beside
// the build for a look.
void PanelPainterTest::frameLooksAsTheReferencePicture() {
    QFETCH(int, pitch);
    const Readings readings{QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)), -4.5, 21.5};
    const Frame frame =
        interpretMessage(lumora::encodeMessage(QStringLiteral("^D`Ahh:mm Ёж"))).frames.at(0);
    const QImage drawn = renderPanel(framePicture(frame, 0, 8, readings), pitch);

    const QString name = QStringLiteral("clock_and_cyrillic_%1px.png").arg(pitch);
    const QImage reference(QStringLiteral(PANEL_REFERENCE_DIR "/") + name);
    if (reference.isNull() || drawn != reference.convertToFormat(drawn.format())) {
        const QString written = QDir::current().absoluteFilePath(name);
        drawn.save(written);
        QFAIL(
            qPrintable(QStringLiteral("the panel is drawn differently now: see %1").arg(written)));
    }
}

void PanelPainterTest::dotsGrowWithTheArea_data() {
    // clang-format off
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("pitch");

    QTest::newRow("800 px wide, 8 characters") << QSize(800, 200) << 8 << 16;
    QTest::newRow("height limits")             << QSize(800, 70)  << 8 << 10;
    QTest::newRow("20 characters")             << QSize(800, 200) << 20 << 6;
    QTest::newRow("the main window's picture") << QSize(157, 21)  << 8 << 3;
    QTest::newRow("never below one pixel")     << QSize(10, 2)    << 8 << 1;
    // clang-format on
}

void PanelPainterTest::dotsGrowWithTheArea() {
    QFETCH(QSize, area);
    QFETCH(int, characters);
    QFETCH(int, pitch);
    QCOMPARE(dotPitch(area, darkPanel(characters)), pitch);
}

QTEST_APPLESS_MAIN(PanelPainterTest)
#include "tst_panel_painter.moc"
