// SPDX-License-Identifier: GPL-3.0-or-later
// lumora started from a terminal, as a process: what it answers, what it refuses, what it opens.
#include "support/file_bytes.h"
#include "support/test_main.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Answer selects which output a row expects: the usage text or the single version line.
enum class Answer { Usage, Version };

// A default Run, with status -1 and empty texts, is what runLumora returns when the program had to
// be killed.
struct Run {
    int status = -1; // -1: crashed, or still running (a window) and killed
    QString out;
    QString err;
};

// Long enough for any answer; a window that opened instead never ends by itself.
constexpr int kRunTimeoutMs = 10000;

// Starts the program with the given environment and waits up to kRunTimeoutMs. A process still
// running then is killed and the default Run is returned. A crash also gives status -1, because
// exitCode() only means something after a normal exit.
Run runLumora(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess lumora;
    lumora.setProcessEnvironment(environment);
    lumora.start(QStringLiteral(LUMORA_PROGRAM), arguments);
    if (!lumora.waitForFinished(kRunTimeoutMs)) {
        lumora.kill();
        // Waits again after kill() so the process has ended before the QProcess is destroyed.
        lumora.waitForFinished();
        return {};
    }
    return {lumora.exitStatus() == QProcess::NormalExit ? lumora.exitCode() : -1,
            QString::fromLocal8Bit(lumora.readAllStandardOutput()),
            QString::fromLocal8Bit(lumora.readAllStandardError())};
}

// A terminal with no display at all: a program that connects to one fails.
QProcessEnvironment withoutDisplay() {
    // Starts from the full system environment, so only the display settings below differ from an
    // ordinary run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Forcing the xcb platform with no DISPLAY set makes any attempt to open a window fail,
    // instead of letting Qt pick some other platform that would work.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// The environment variables the README tells users about.
QStringList variablesTheReadmeNames() {
    // The README is read at test time, so every LUMORA_ variable it names must also appear in the
    // --help text.
    const QString readme = QString::fromUtf8(contentOf(QStringLiteral(LUMORA_README)));
    QStringList names;
    // The \b keeps the match from starting inside a longer word. Repeats are dropped and
    // first-seen order is kept, so a variable mentioned twice is checked once.
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("\\bLUMORA_[A-Z_]+")).globalMatch(readme)) {
        if (!names.contains(match.captured()))
            names.append(match.captured());
    }
    return names;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersionAnswerWithoutADisplay_data();
    void helpAndVersionAnswerWithoutADisplay();
    void wrongCommandLinesAreRefused_data();
    void wrongCommandLinesAreRefused();
    void theFileNamedOpensWhateverItsName_data();
    void theFileNamedOpensWhateverItsName();
    void answersAndRefusalsSpeakTheUsersLanguage();
};

void CommandLineTest::helpAndVersionAnswerWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("--help") << QStringList{"--help"} << Answer::Usage;
    // An option after a file name still gets its answer, and Qt's own options before it (the
    // -style row) do not get in the way.
    QTest::newRow("--help after a file") << QStringList{"note.msg", "--help"} << Answer::Usage;
    QTest::newRow("--version") << QStringList{"--version"} << Answer::Version;
    QTest::newRow("--version among Qt's options")
        << QStringList{"-style", "fusion", "--version"} << Answer::Version;
}

void CommandLineTest::helpAndVersionAnswerWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(Answer, answer);
    const Run run = runLumora(arguments, withoutDisplay());
    // Exit status 0 and an empty stderr with no display show that the answer came before any
    // connection to the window system.
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    if (answer == Answer::Version) {
        QCOMPARE(run.out, QStringLiteral("lumora " LUMORA_VERSION "\n"));
        return;
    }
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: lumora [Qt options] [FILE.msg]\n")),
             qPrintable(run.out));
    const QStringList variables = variablesTheReadmeNames();
    // Guards the loop below: if the pattern or the README path broke and nothing matched, the loop
    // would pass with nothing checked.
    QVERIFY(variables.contains(QStringLiteral("LUMORA_PORTS")));
    for (const QString& named : variables + QStringList{"--help", "--version"})
        QVERIFY2(run.out.contains(named), qPrintable(named));
}

void CommandLineTest::wrongCommandLinesAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown long option")
        << QStringList{"--frobnicate"} << "lumora: Unknown option '--frobnicate'.\n";
    QTest::newRow("unknown short option, with a file")
        << QStringList{"note.msg", "-x"} << "lumora: Unknown option '-x'.\n";
    // After "--", "-b.msg" is a file name and not an option, which makes it the second file and
    // the one refused.
    QTest::newRow("two files")
        << QStringList{"a.msg", "--", "-b.msg"}
        << "lumora: One message file at a time; \"-b.msg\" is one too many.\n";
}

void CommandLineTest::wrongCommandLinesAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const Run run = runLumora(arguments, QProcessEnvironment::systemEnvironment());
    // Every refusal exits with 64 and writes nothing to stdout.
    QCOMPARE(run.status, 64);
    QCOMPARE(run.out, QString());
    // Qt may say something of its own first.
    QVERIFY2(run.err.endsWith(problem + "Try 'lumora --help'.\n"), qPrintable(run.err));
}

void CommandLineTest::theFileNamedOpensWhateverItsName_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("a plain name") << QStringList{"note.msg"} << "note.msg";
    QTest::newRow("after Qt's options")
        << QStringList{"-style", "fusion", "note.msg"} << "note.msg";
    // After "--", names that look like lumora's or Qt's options are taken as file names, and the
    // file written into the folder by that name is opened.
    QTest::newRow("named like lumora's option, after --")
        << QStringList{"--", "--help"} << "--help";
    QTest::newRow("named like Qt's option, after --") << QStringList{"--", "-style"} << "-style";
}

void CommandLineTest::theFileNamedOpensWhateverItsName() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    // The temporary folder becomes the working directory, so each row's relative file name
    // resolves to the file written inside it.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeBytes(folder.filePath(file), "from the file\r\n");
    // The file's being opened is what shows from outside the window.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    const auto closeWatcher = qScopeGuard([watcher] { close(watcher); });
    // Only the file itself is watched, and only for IN_OPEN. The writeBytes above ran before the
    // watch existed, so it adds no event.
    QVERIFY(inotify_add_watch(watcher, QFile::encodeName(folder.filePath(file)).constData(),
                              IN_OPEN) >= 0);
    bool opened = false;
    // Reads without blocking, so a read with nothing queued returns at once. Once an open event
    // has been read, opened stays true and later empty reads do not clear it.
    const auto seenOpened = [watcher, &opened] {
        char events[4096];
        opened = opened || read(watcher, events, sizeof events) > 0;
        return opened;
    };

    QProcess lumora;
    // The program's window never ends by itself, so this guard kills it on every way out of the
    // test, a failed QVERIFY included.
    const auto endLumora = qScopeGuard([&lumora] {
        lumora.kill();
        lumora.waitForFinished();
    });
    lumora.setWorkingDirectory(folder.path());
    lumora.start(QStringLiteral(LUMORA_PROGRAM), arguments);
    // Stops waiting at whichever comes first: the file being opened, or the program ending on its
    // own, which the next check turns into a failure showing its stderr.
    QTRY_VERIFY_WITH_TIMEOUT(seenOpened() || lumora.state() == QProcess::NotRunning, kRunTimeoutMs);
    // It opened the file with its window up, not on its way out.
    QVERIFY2(lumora.state() == QProcess::Running, lumora.readAllStandardError().constData());
    QVERIFY(opened);
}

// The usage is told before there is a window, a refusal once there is one: each in Russian.
void CommandLineTest::answersAndRefusalsSpeakTheUsersLanguage() {
    // The --help run has no display, so the Russian usage must be printed before any window is
    // opened.
    QProcessEnvironment russian = withoutDisplay();
    russian.insert(QStringLiteral("LUMORA_LANGUAGE"), QStringLiteral("ru"));
    const Run usage = runLumora({"--help"}, russian);
    QCOMPARE(usage.status, 0);
    QVERIFY2(usage.out.startsWith(QStringLiteral("Вызов: lumora [параметры Qt] [ФАЙЛ.msg]\n")),
             qPrintable(usage.out));

    // The refusal run gets the real environment with its display, so the Russian refusal is
    // checked on the path where a window can be opened.
    russian = QProcessEnvironment::systemEnvironment();
    russian.insert(QStringLiteral("LUMORA_LANGUAGE"), QStringLiteral("ru"));
    const Run refused = runLumora({"--frobnicate"}, russian);
    QCOMPARE(refused.status, 64);
    QVERIFY2(refused.err.endsWith(QStringLiteral("lumora: Неизвестный параметр «--frobnicate».\n"
                                                 "Справка: lumora --help\n")),
             qPrintable(refused.err));
}

LUMORA_TEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
