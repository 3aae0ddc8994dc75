// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the main window's picture of the display and the preview while they play the
// message field: how much of one processor core they take, whether a timer runs with nothing
// to play, and how soon a key typed into the field shows in the picture, also while typing
// fast. Nothing here passes or fails.

#include "app/main_form.h"
#include "compose/field_preview.h"
#include "compose/preview_window.h"
#include "support/private_port.h"
#include "support/private_settings.h"
#include "widgets/panel_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <time.h>

using namespace lumora;

namespace {

constexpr int kWarmUpMs = 1000;
constexpr int kMeasuredMs = 5000;
constexpr int kPreviewWidth = 800;
constexpr int kFastKeys = 250;
constexpr int kFastKeyIntervalMs = 10;
const char kRunningText[] = "^A Running text crosses the panel one column of dots at a time";

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The moments the picture reached the screen.
class PaintClock : public QObject {
public:
    explicit PaintClock(const QElapsedTimer& clock) : clock_(clock) {}
    QList<qint64> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paints.append(clock_.nsecsElapsed());
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

struct Load {
    double coreShare;
    double framesPerSecond;
};

// The program's own event loop, as it runs for a user: QTest::qWait would wake the program a
// hundred times a second on its own and count that too.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Load measureLoad(PaintClock& paints) {
    runFor(kWarmUpMs);
    paints.paints.clear();
    const double cpuBefore = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    runFor(kMeasuredMs);
    const double wallMs = double(wall.elapsed());
    return {100 * (processCpuMs() - cpuBefore) / wallMs, paints.paints.size() * 1000 / wallMs};
}

// For each key, from the moment it was typed to the first paint of the picture after it.
QList<double> keyToPictureMs(const QList<qint64>& keys, const QList<qint64>& paints) {
    QList<double> delays;
    for (const qint64 key : keys) {
        const auto next = std::lower_bound(paints.begin(), paints.end(), key);
        if (next != paints.end())
            delays.append(double(*next - key) / 1e6);
    }
    std::sort(delays.begin(), delays.end());
    return delays;
}

QString delays(const QList<double>& sorted, qsizetype keys) {
    if (sorted.isEmpty())
        return QStringLiteral("no key reached the picture");
    return QStringLiteral("median %1 ms, worst %2 ms, %3 of %4 keys shown (goal: within 20 ms)")
        .arg(sorted.at(sorted.size() / 2), 0, 'f', 1)
        .arg(sorted.last(), 0, 'f', 1)
        .arg(sorted.size())
        .arg(keys);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    usePrivatePortUnlessNamed();
    keepSettingsPrivate();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    Main_Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("txt_field"));
    auto* picture = window.findChild<PanelView*>(QStringLiteral("Image2"));
    auto* preview = window.findChild<FieldPreview*>();
    QElapsedTimer clock;
    clock.start();
    PaintClock paints(clock);
    picture->installEventFilter(&paints);

    out << "main window's picture of the display, on the " << QGuiApplication::platformName()
        << " platform:" << Qt::endl;
    runFor(kWarmUpMs);
    out << "  idle, empty field: the panel's timer "
        << (preview->player().isTicking() ? "runs (goal: none)" : "is stopped (goal: none)")
        << Qt::endl;

    field->setText(QString::fromLatin1(kRunningText));
    const Load alone = measureLoad(paints);
    out << QStringLiteral("  running text, the picture alone: %1 % of one core (goal under 1 %), "
                          "%2 pictures a second")
               .arg(alone.coreShare, 0, 'f', 2)
               .arg(alone.framesPerSecond, 0, 'f', 1)
        << Qt::endl;

    preview->openPreviewWindow();
    auto* previewWindow = window.findChild<PreviewWindow*>();
    previewWindow->resize(kPreviewWidth, 400);
    if (!QTest::qWaitForWindowExposed(previewWindow))
        return 1;
    auto* previewPanel = previewWindow->findChild<PanelView*>(QStringLiteral("panel"));
    PaintClock previewPaints(clock);
    previewPanel->installEventFilter(&previewPaints);
    const Load both = measureLoad(previewPaints);
    out << QStringLiteral("  running text, the picture and a preview %1 px wide: %2 % of one core "
                          "(goal under 3 %), %3 pictures a second in the preview")
               .arg(previewWindow->width())
               .arg(both.coreShare, 0, 'f', 2)
               .arg(both.framesPerSecond, 0, 'f', 1)
        << Qt::endl;
    previewWindow->close();

    // A key changing the first character of a still message, twenty times: each key changes
    // the picture. Then 250 keys at 100 a second into an empty field: how late the program
    // comes to each key behind the typist, and whether the picture shows the last one.
    window.activateWindow();
    field->setText(QStringLiteral("^PA"));
    field->setFocus();
    runFor(100);
    QList<qint64> keys;
    paints.paints.clear();
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(field, Qt::Key_Backspace);
        runFor(30);
        keys.append(clock.nsecsElapsed());
        QTest::keyClick(field, i % 2 ? Qt::Key_A : Qt::Key_B);
        runFor(30);
    }
    out << "  a key typed: " << delays(keyToPictureMs(keys, paints.paints), keys.size())
        << Qt::endl;

    field->clear();
    runFor(100);
    QElapsedTimer typing;
    typing.start();
    qint64 worstLateMs = 0;
    qint64 lastKey = 0;
    paints.paints.clear();
    for (int i = 0; i < kFastKeys; ++i) {
        const qint64 due = qint64(i) * kFastKeyIntervalMs;
        while (typing.elapsed() < due)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        worstLateMs = std::max(worstLateMs, typing.elapsed() - due);
        lastKey = clock.nsecsElapsed();
        QTest::keyClick(field, Qt::Key_Z);
    }
    runFor(100);
    const QList<double> last = keyToPictureMs({lastKey}, paints.paints);
    out << QStringLiteral("  %1 keys at %2 a second: at most %3 ms behind the typist; the field "
                          "holds %4 characters; the picture showed the last key %5")
               .arg(kFastKeys)
               .arg(1000 / kFastKeyIntervalMs)
               .arg(worstLateMs)
               .arg(field->text().size())
               .arg(last.isEmpty() ? QStringLiteral("never")
                                   : QStringLiteral("after %1 ms").arg(last.first(), 0, 'f', 1))
        << Qt::endl;
    window.close();
    return 0;
}
