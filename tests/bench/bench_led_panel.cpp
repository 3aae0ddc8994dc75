// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the simulator's window while its panel plays running text, eight characters
// wide in a window 800 pixels wide: how many pictures a second reach the screen, and how much
// of one processor core the simulator takes for it. Nothing here passes or fails.

#include "display_simulator.h"
#include "simulator_window.h"
#include "widgets/panel_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTextStream>

#include <time.h>

using namespace lumora;

namespace {

// The window is resized to this width with a height of 480 before it is shown.
constexpr int kWindowWidth = 800;
// Painting from start-up and the first frames falls inside this warm-up, and the count is reset
// once it ends.
constexpr int kWarmUpMs = 1000;
constexpr int kMeasuredMs = 10000;

// CPU time of the whole process across all its threads, in milliseconds.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Counts each paint event and returns false, so the panel still paints normally.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // Runs offscreen unless a platform was already chosen; the report names the platform that was
    // used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    DisplaySimulator display;
    if (!display.start()) {
        QTextStream(stderr) << "cannot start the simulated display: " << display.errorString()
                            << Qt::endl;
        return 1;
    }
    display.setSlot(1, {'F', "^A Running text crosses the panel one column of dots at a time"});
    SimulatorWindow window(display, WindowSettings{});
    window.resize(kWindowWidth, 480);
    window.show();
    PaintCounter counter;
    // The counter is installed only on the panel widget, so paints of the rest of the window do
    // not count.
    window.findChild<PanelView*>(QStringLiteral("panel"))->installEventFilter(&counter);

    QTest::qWait(kWarmUpMs);
    counter.paints = 0;
    const double cpuBefore = processCpuMs();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(kMeasuredMs);
    const double wallMs = double(clock.elapsed());
    const double cpuMs = processCpuMs() - cpuBefore;

    // Frames a second is paints × 1000 / wallMs, so 500 paints over 10000 ms prints 50.0. The core
    // share is 100 × cpuMs / wallMs, so 400 ms of CPU over 10000 ms prints 4.0.
    QTextStream(stdout) << QStringLiteral("simulator panel, running text, %1 characters, window %2 "
                                          "px wide, %3 s on the %4 platform:")
                               .arg(window.player().characters())
                               .arg(window.width())
                               .arg(wallMs / 1000, 0, 'f', 1)
                               .arg(QGuiApplication::platformName())
                        << Qt::endl
                        << QStringLiteral("  %1 frames a second (goal 50)")
                               .arg(counter.paints * 1000 / wallMs, 0, 'f', 1)
                        << Qt::endl
                        << QStringLiteral("  %1 % of one processor core (goal under 5 %)")
                               .arg(100 * cpuMs / wallMs, 0, 'f', 1)
                        << Qt::endl;
    return 0;
}
