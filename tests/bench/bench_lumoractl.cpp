// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for lumoractl, the program itself started as a script starts it, against the
// simulated display on a pseudo-terminal: one line per figure. Nothing here passes or fails.

#include "display_simulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// The environment of this process, handed to posix_spawn so the child inherits it.
extern char** environ;

using lumora::DisplaySimulator;

namespace {

constexpr int kRuns = 20;
// Each slot of a backup is a read: 2 bytes out, 251 back; a 9600-baud line carries 960 bytes
// a second (start bit, 8 data bits, stop bit).
constexpr double kBackupWireSeconds = 10.0 * (2 + 251) / 960.0;

// The result of one run: wall time in milliseconds from start to finish, the exit code (-1 until
// it is set) and all of standard error.
struct Timed {
    double ms = 0;
    int status = -1;
    QString err;
};

void report(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
}

// Runs the program to its end while the simulated display answers from this event loop.
Timed run(const QString& program, const QStringList& arguments, const QString& port,
          const QProcessEnvironment& extra = {}) {
    // The child's environment is this process's own, plus LUMORA_PORTS, plus the extra variables;
    // the extras are inserted last, so they win on any clash.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMORA_PORTS"), port);
    for (const QString& name : extra.keys())
        environment.insert(name, extra.value(name));
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted())
        qFatal("cannot start %s", qPrintable(program));
    // A process that has already ended by now may have emitted finished before the loop ran, and
    // the loop would then never quit, so the loop is entered only while the process is still
    // running.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    Timed timed;
    timed.ms = double(clock.nsecsElapsed()) / 1e6;
    timed.status = process.exitCode();
    timed.err = QString::fromUtf8(process.readAllStandardError());
    return timed;
}

// Any run that exits non-zero ends the whole benchmark. With 20 runs, the median is element 10 of
// the sorted times, the upper of the two middle values.
double medianMs(const QString& program, const QStringList& arguments, const QString& port) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const Timed timed = run(program, arguments, port);
        if (timed.status != 0)
            qFatal("lumoractl %s failed: %s", qPrintable(arguments.join(' ')),
                   qPrintable(timed.err));
        times.push_back(timed.ms);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The Qt libraries the dynamic loader brings in for one run of the program.
QStringList qtLibrariesLoaded(const QString& program, const QString& port) {
    // LD_DEBUG=libs makes the glibc dynamic loader report on standard error, which run() captures.
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const Timed timed = run(program, {QStringLiteral("test")}, port, debug);
    // The capture stops at the first character that is not a word character, so a path ending
    // "libQt6Core.so.6" yields "libQt6Core".
    static const QRegularExpression initialised(QStringLiteral("calling init: .*/(libQt6\\w+)"));
    QStringList libraries;
    for (const QString& line : timed.err.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = initialised.match(line);
        if (match.hasMatch())
            libraries.append(match.captured(1));
    }
    // Sorting keeps the reported list in the same order from run to run.
    libraries.sort();
    return libraries;
}

// The most memory one run of the program held (its peak resident set, in MB), with standard
// input read from the file input. The runs measured here end before they open a port.
double peakMegabytes(const QString& program, const QStringList& arguments, const QString& input) {
    // The argument bytes live in words until the spawn, and argv only points into them.
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is opened from the input file and standard error goes to /dev/null. argv[0]
    // is used as the path itself, because posix_spawn does not search PATH.
    posix_spawn_file_actions_addopen(&actions, 0, QFile::encodeName(input).constData(), O_RDONLY,
                                     0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        qFatal("cannot start %s", qPrintable(program));
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // wait4 also returns the child's resource use; ru_maxrss is in kilobytes on Linux, so 15360
    // becomes 15.0.
    if (::wait4(child, &status, 0, &usage) != child)
        qFatal("lost %s", qPrintable(program));
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        qFatal("usage: bench_lumoractl PATH-TO-LUMORACTL");
    const QString program = QString::fromLocal8Bit(argv[1]);

    DisplaySimulator display;
    if (!display.start())
        qFatal("cannot start a simulated display: %s", qPrintable(display.errorString()));
    const QString port = display.path();

    for (const char* command : {"ports", "test"}) {
        report(QStringLiteral("lumoractl %1, start to exit, display answering at once: median "
                              "%2 ms over %3 runs (goal: under 30 ms)")
                   .arg(QLatin1String(command))
                   .arg(medianMs(program, {QLatin1String(command)}, port), 0, 'f', 1)
                   .arg(kRuns));
    }
    const QStringList libraries = qtLibrariesLoaded(program, port);
    // The report says "none" unless libQt6Widgets is among the libraries that were initialised.
    report(QStringLiteral("Qt libraries lumoractl test loads: %1; widget library: %2")
               .arg(libraries.join(QStringLiteral(", ")),
                    libraries.contains(QStringLiteral("libQt6Widgets")) ? QStringLiteral("loaded")
                                                                        : QStringLiteral("none")));

    // 100 MB offered where a message or a manifest goes: read no further than either can be.
    QTemporaryDir offered;
    // resize extends the file to 100,000,000 bytes, which read back as zeros without ever being
    // written.
    const auto sparseFile = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(100'000'000))
            qFatal("cannot make %s", qPrintable(path));
    };
    const QString large = offered.filePath(QStringLiteral("large"));
    sparseFile(large);
    const QString backupFolder = offered.filePath(QStringLiteral("backup"));
    QDir().mkpath(backupFolder);
    // The same large file stands as the backup manifest that restore is given.
    sparseFile(backupFolder + QStringLiteral("/lumora-backup.json"));
    report(QStringLiteral("lumoractl, 100 MB on standard input: peak memory %1 MB; 100 MB as a "
                          "backup manifest: %2 MB (goal: under 20 MB)")
               .arg(peakMegabytes(
                        program,
                        {QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("-")}, large),
                    0, 'f', 1)
               .arg(peakMegabytes(program, {QStringLiteral("restore"), backupFolder}, large), 0,
                    'f', 1));

    // At the line's real pace, a backup takes about as long as its bytes need on the wire.
    lumora::DisplayFaults paced;
    paced.paced = true;
    display.setFaults(paced);
    QTemporaryDir folder;
    const Timed backup =
        run(program, {QStringLiteral("backup"), folder.filePath(QStringLiteral("backup"))}, port);
    if (backup.status != 0)
        qFatal("lumoractl backup failed: %s", qPrintable(backup.err));
    // The overrun is 100 × (measured s / kBackupWireSeconds − 1); kBackupWireSeconds is 10 × 253 /
    // 960 ≈ 2.635 s, so a 2.700 s backup prints 2.5% over.
    report(QStringLiteral("lumoractl backup at 9600 baud: %1 s, the bytes need %2 s on the wire: "
                          "%3% over (goal: within 5%)")
               .arg(backup.ms / 1000.0, 0, 'f', 3)
               .arg(kBackupWireSeconds, 0, 'f', 3)
               .arg(100.0 * (backup.ms / 1000.0 / kBackupWireSeconds - 1.0), 0, 'f', 1));
    return 0;
}
