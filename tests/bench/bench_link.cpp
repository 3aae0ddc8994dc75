// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the display link on this machine, against the simulated display on
// pseudo-terminals and behind a serial server on 127.0.0.1: one line per figure. Nothing here
// passes or fails.

#include "app/main_form.h"
#include "display_simulator.h"
#include "link/ms_comm.h"
#include "link/port_discovery.h"
#include "link/port_list.h"
#include "serial_server.h"
#include "support/main_window_fixture.h"
#include "support/private_settings.h"
#include "widgets/pick_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <time.h>
#include <vector>

using namespace lumora;

namespace {

constexpr int kRuns = 50;
constexpr int kStartUps = 10;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The offscreen platform says at every box that it cannot do what a desktop would; that says
// nothing about the figures and would bury them.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, text) << Qt::endl;
}

void report(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
}

// Answers every message box the moment it shows (Yes where it asks), and notes when the last
// one showed.
class BoxClock : public QObject {
public:
    explicit BoxClock(QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~BoxClock() override { qApp->removeEventFilter(this); }

    qint64 lastShownNs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box)
            return false;
        lastShownNs = clock_.nsecsElapsed();
        QAbstractButton* answer = box->button(QMessageBox::Yes);
        if (!answer)
            answer = box->button(QMessageBox::Ok);
        QMetaObject::invokeMethod(answer, &QAbstractButton::click, Qt::QueuedConnection);
        return false;
    }

private:
    QElapsedTimer& clock_;
};

std::vector<std::unique_ptr<DisplaySimulator>> startDisplays(int count) {
    std::vector<std::unique_ptr<DisplaySimulator>> displays;
    for (int i = 0; i < count; ++i) {
        displays.push_back(std::make_unique<DisplaySimulator>());
        if (!displays.back()->start())
            qFatal("cannot start a simulated display: %s",
                   qPrintable(displays.back()->errorString()));
    }
    return displays;
}

void usePorts(const std::vector<std::unique_ptr<DisplaySimulator>>& displays) {
    QStringList paths;
    for (const auto& display : displays)
        paths.append(display->path());
    qputenv("LUMORA_PORTS", paths.join(QLatin1Char(':')).toLocal8Bit());
}

enum class Until { LastBox, Return };

// Milliseconds from the click to the last box the operation showed, or to its return;
// questions are answered at once.
double clickTo(QPushButton* button, Until until = Until::LastBox) {
    QElapsedTimer clock;
    BoxClock boxes(clock);
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    const qint64 end = until == Until::LastBox ? boxes.lastShownNs : clock.nsecsElapsed();
    return double(end) / 1e6;
}

// The five operations and two waits, with the display on `line` (said in every figure).
void roundTrips(DisplaySimulator& display, const QString& line) {
    Main_Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window never showed");
    QTest::keyClicks(child<QLineEdit>(&window, "txt_field"), QStringLiteral("bench message"));

    struct Operation {
        const char* name;
        const char* button;
        const char* untilText;
        Until until;
    };
    const Operation operations[] = {
        {"Connect/Test", "cmd_test", "the result box", Until::LastBox},
        {"Upload", "cmd_Read", "the result box", Until::LastBox},
        {"Download", "cmd_Write", "the result box, question answered at once", Until::LastBox},
        {"Delete", "cmd_Delete", "the result box, question answered at once", Until::LastBox},
        {"Disconnect", "cmd_back2Normal", "its return, question answered at once", Until::Return},
    };
    for (const Operation& operation : operations) {
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            display.setPcMode(true);
            if (!window.is_connected())
                clickTo(child<QPushButton>(&window, "cmd_test"));
            times.push_back(
                clickTo(child<QPushButton>(&window, operation.button), operation.until));
            // The display takes "I" after the port has closed; only then can it be put back.
            if (!window.is_connected())
                if (!QTest::qWaitFor([&] { return !display.pcMode(); }, 1000))
                    qFatal("the display never took the disconnect");
        }
        report(QStringLiteral("%1 round trip %2, click to %3: median %4 ms over %5 runs")
                   .arg(QLatin1String(operation.name), line, QLatin1String(operation.untilText))
                   .arg(median(times), 0, 'f', 2)
                   .arg(kRuns));
    }
    display.setPcMode(true);

    // A whole stored message at the line's real pace.
    DisplayFaults paced;
    paced.paced = true;
    display.setFaults(paced);
    if (!window.is_connected())
        clickTo(child<QPushButton>(&window, "cmd_test"));
    report(QStringLiteral("Upload at 9600 baud (251 bytes on the line) %1, click to the result "
                          "box: %2 ms")
               .arg(line)
               .arg(clickTo(child<QPushButton>(&window, "cmd_Read")), 0, 'f', 1));

    // A wait that ends in its time-out, at the program's own one-second tick.
    DisplayFaults silent;
    silent.silent = true;
    display.setFaults(silent);
    const double cpuBefore = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    clickTo(child<QPushButton>(&window, "cmd_test"));
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    const double cpuMs = processCpuMs() - cpuBefore;
    report(QStringLiteral("Processor time during a no-reply wait of %1 ms %2: %3 ms, %4% of one "
                          "core")
               .arg(wallMs, 0, 'f', 0)
               .arg(line)
               .arg(cpuMs, 0, 'f', 1)
               .arg(100.0 * cpuMs / wallMs, 0, 'f', 2));
    display.setFaults({});
    window.MakeDisconnect();
}

// Processor time of a window left alone for a while: with the port list following the
// devices of a watched folder, and with the ports fixed by LUMORA_PORTS (nothing watched).
// The one-second tick runs in both.
void idleWithTheWatcher() {
    constexpr int kIdleMs = 10000;
    const auto displays = startDisplays(2);
    QTemporaryDir devices;
    for (std::size_t i = 0; i < displays.size(); ++i)
        QFile::link(displays[i]->terminalPath(),
                    devices.filePath(QStringLiteral("ttyUSB%1").arg(i)));
    qputenv("LUMORA_TEST_DEVICES", QFile::encodeName(devices.path()));
    for (const bool watched : {true, false}) {
        if (watched)
            qunsetenv("LUMORA_PORTS");
        else
            usePorts(displays);
        Main_Form1 window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window never showed");
        QTest::qWait(500);
        // The event loop itself, as in the program: waiting in the test library would wake
        // every few milliseconds.
        QEventLoop idle;
        QTimer::singleShot(kIdleMs, &idle, &QEventLoop::quit);
        const double cpuBefore = processCpuMs();
        idle.exec();
        const double cpuMs = processCpuMs() - cpuBefore;
        report(QStringLiteral("Processor time of the idle window over %1 s, %2: %3 ms, %4% of "
                              "one core")
                   .arg(kIdleMs / 1000)
                   .arg(watched ? QStringLiteral("the device folder watched")
                                : QStringLiteral("the ports fixed by LUMORA_PORTS"))
                   .arg(cpuMs, 0, 'f', 1)
                   .arg(100.0 * cpuMs / kIdleMs, 0, 'f', 3));
    }
    qunsetenv("LUMORA_TEST_DEVICES");
}

void startUpAndProbing() {
    const auto displays = startDisplays(kHighestProbedPort);
    usePorts(displays);

    std::vector<double> shown;
    for (int run = 0; run < kStartUps; ++run) {
        QElapsedTimer clock;
        clock.start();
        Main_Form1 window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window never showed");
        shown.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    report(
        QStringLiteral("Start-up to the window shown, %1 ports probed: median %2 ms over %3 runs")
            .arg(kHighestProbedPort)
            .arg(median(shown), 0, 'f', 1)
            .arg(kStartUps));

    std::vector<double> probing;
    for (int run = 0; run < kStartUps; ++run) {
        MSComm comm;
        PickList list;
        QElapsedTimer clock;
        clock.start();
        FillPortList(comm, list, nullptr);
        probing.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    report(QStringLiteral("Probing %1 ports (FillPortList): median %2 ms over %3 runs")
               .arg(kHighestProbedPort)
               .arg(median(probing), 0, 'f', 2)
               .arg(kStartUps));
}

// The program itself, started as a user would start it, with 20 ports to probe.
void peakMemory(const QString& program) {
    const auto displays = startDisplays(kHighestProbedPort);
    usePorts(displays);
    QProcess lumora;
    lumora.start(program, {});
    if (!lumora.waitForStarted())
        qFatal("cannot start %s", qPrintable(program));
    const QString status = QStringLiteral("/proc/%1/status").arg(lumora.processId());
    const auto peakKb = [&] {
        QFile file(status);
        if (!file.open(QIODevice::ReadOnly))
            return -1LL;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return -1LL;
    };
    // Start-up is over when the peak stops growing.
    qint64 peak = -1;
    for (int steady = 0; steady < 5 && lumora.state() == QProcess::Running;) {
        QTest::qWait(100);
        const qint64 now = peakKb();
        steady = now == peak ? steady + 1 : 0;
        peak = now;
    }
    lumora.terminate();
    lumora.waitForFinished();
    report(QStringLiteral("Peak resident memory of lumora at start-up, %1 ports: %2 MiB")
               .arg(kHighestProbedPort)
               .arg(double(peak) / 1024.0, 0, 'f', 1));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropPlatformNotices);
    keepSettingsPrivate();
    QApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    {
        const auto displays = startDisplays(1);
        usePorts(displays);
        roundTrips(*displays.front(), QStringLiteral("on a pseudo-terminal"));
    }
    {
        const auto displays = startDisplays(1);
        SerialServer server(displays.front()->path());
        if (!server.listen())
            qFatal("%s", qPrintable(server.errorString()));
        qputenv("LUMORA_PORTS", server.address().toLocal8Bit());
        roundTrips(*displays.front(),
                   QStringLiteral("over TCP on loopback, through a serial server"));
    }
    startUpAndProbing();
    idleWithTheWatcher();
    if (!program.isEmpty())
        peakMemory(program);
    return 0;
}
