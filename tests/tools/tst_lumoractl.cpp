// SPDX-License-Identifier: GPL-3.0-or-later
// lumoractl as a script runs it: the program itself, against the simulated display on a
// pseudo-terminal, judged by the bytes the display received, what it printed and its exit
// status.
#include "compose/code_page.h"
#include "display_simulator.h"
#include "link/outcome_text.h"
#include "link/protocol.h"
#include "support/display_rig.h"
#include "support/file_bytes.h"
#include "support/test_addresses.h"
#include "support/test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <functional>
#include <memory>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace lumora;

namespace {

// The outcome of one run of lumoractl. The status stays -1 unless the process ended normally. A
// row that expects 130 after SIGINT therefore needs lumoractl to exit on its own: if the signal
// killed it, the status would be -1.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The single line that read and write print when the line stays silent. test prints the longer
// notRespondingWithReasons() instead.
const QString kNotResponding = QStringLiteral("The display is not responding!");
// In the expected error text this line follows a usage error, after the "lumoractl: " line. It
// carries no prefix of its own.
const QString kTryHelp = QStringLiteral("Try 'lumoractl --help'.\n");

// Builds an expected standard error text: the program's name before the first line only, the lines
// joined by newlines, and one final newline. For example, error({"a", "b"}) gives "lumoractl:
// a\nb\n".
QString error(const QStringList& lines) {
    return QStringLiteral("lumoractl: ") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// What the simulated display answers to a read of the slot: status, then the text padded.
QByteArray readReply(const DisplaySimulator& display, int code, char padding) {
    // Slot codes run 0 to 9, and code 0 is slot 10, as init() sets code 0 and the rows read it
    // back as slot 10. leftJustified does not cut, so a text already at full length comes back
    // whole. Two replies built this way compare status, text and padding byte for byte.
    const DisplaySimulator::Slot slot = display.slot(code);
    return slot.status + slot.text.leftJustified(DisplaySimulator::kTextLength, padding);
}

// Every byte a message may hold: no control character, and not the unassigned 0x98.
QByteArray everyByteOfAMessage() {
    // Runs 0x20 to 0xFF and drops two values. That leaves 224 − 2 = 222 bytes, which fits one slot
    // and fills slot 8 of the round-trip test.
    QByteArray bytes;
    // Starting at 0x20 leaves out every byte below it.
    for (int value = 0x20; value < 256; ++value) {
        if (value != 0x7F && value != 0x98)
            bytes.append(char(value));
    }
    return bytes;
}

// A slot's text as the display answers it and a backup keeps it: padded with spaces.
QByteArray padded(const QByteArray& text) {
    // Restore frames and backup files carry a slot's text padded like this. An empty slot
    // therefore writes a text of spaces only, as padded({}) in the hostile rows.
    return text.leftJustified(DisplaySimulator::kTextLength, ' ');
}

// Builds the frame lumoractl must send to write text into a slot. The slot goes through slotCode
// as the program's frames do, so slot 10 gets the same code as the "R\x00" and "D\x00" rows.
QByteArray writeOf(int slot, const QByteArray& text) {
    return writeFrame(slotCode(slot), decodeMessage(text));
}

// The frames of a read of each slot, from slot 1 to slot last.
QByteArray readsUpTo(int last) {
    // readsUpTo(4) is the four read frames a backup has sent when it stops after slot 4.
    // readsUpTo(10) is a whole backup.
    QByteArray frames;
    for (int slot = 1; slot <= last; ++slot)
        frames += readFrame(slotCode(slot));
    return frames;
}

// What a folder holds, every entry under it by its relative path: a file's content (a digest
// of a large one), where a link leads, or that it is a folder.
using Files = QMap<QString, QByteArray>;
// Marks, in a change set, an entry that was there before and is missing after.
const QByteArray kGone = "<gone>";
// For a file whose content a row does not pin down, only that it is new or changed.
const QByteArray kAnyContent = "<any content>";

// Walks the folder recursively, hidden and system entries included and "." and ".." left out. Keys
// are relative paths such as "backup/slot-03.msg", so one row's folder compares across runs.
Files filesIn(const QString& root) {
    Files files;
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = QDir(root).relativeFilePath(entry.filePath());
        // The link test comes first because QFileInfo answers isDir for a link's target. A link is
        // recorded by where it points and is never followed, so the file behind it never counts
        // here.
        if (entry.isSymLink())
            files[name] = "-> " + QFile::encodeName(entry.symLinkTarget());
        else if (entry.isDir())
            files[name] = "<folder>";
        else if (entry.size() > 4096)
            files[name] = QStringLiteral("%1 bytes, changed %2")
                              .arg(entry.size())
                              .arg(entry.lastModified().toMSecsSinceEpoch())
                              .toUtf8();
        else
            files[name] = contentOf(entry.filePath());
    }
    return files;
}

// What changed from before to after: new and changed entries with what they are now, and
// the ones gone.
Files changesBetween(const Files& before, const Files& after) {
    // The contains test catches a new entry whose value equals the empty default, such as a new
    // empty file. value() returns an empty array for a missing key, so the first test alone would
    // miss it. For example, before {a:"x"} and after {a:"y", b:""} give {a:"y", b:""}.
    Files changes;
    for (auto entry = after.begin(); entry != after.end(); ++entry) {
        if (before.value(entry.key()) != entry.value() || !before.contains(entry.key()))
            changes[entry.key()] = entry.value();
    }
    // Entries present before and missing after are marked kGone. A deletion and a change thus read
    // apart in the compared map.
    for (const QString& name : before.keys()) {
        if (!after.contains(name))
            changes[name] = kGone;
    }
    return changes;
}

using SetUp = std::function<void()>;

} // namespace

// Registers the set-up function type so it can be a QTest data column. The hostile rows carry
// their preparation this way.
Q_DECLARE_METATYPE(SetUp)

class LumoractlTest : public QObject {
    Q_OBJECT
private slots:
    // Starts the display and writes the fixture files once. Everything the data functions build
    // their rows from must exist before any row runs.
    void initTestCase();
    // QtTest calls init before each data row as well as each test, so every row gets a fresh
    // display.
    void init();
    // Runs after each row and test, so hooks set by one row never reach the next.
    void cleanup();

    void commandsSendTheirFramesAndPrint_data();
    void commandsSendTheirFramesAndPrint();
    void exitStatusTellsWhatWentWrong_data();
    void exitStatusTellsWhatWentWrong();
    void accessDeniedSaysWhoMayOpenTheDevice();
    void twoNamesOfOneDeviceAreOnePort();
    void readSavesAMessageFile();
    void badInputSendsNothing_data();
    void badInputSendsNothing();
    void backupAndRestoreGiveBackEverySlotByteForByte_data();
    void backupAndRestoreGiveBackEverySlotByteForByte();
    void restoreStopsAtTheFirstSlotNotConfirmed();
    void backupRefusesAFolderHoldingABackupUnlessForced();
    void jsonHoldsWhatThePlainOutputSays();
    void progressShowsOnATerminalOnly();
    void hostileSetUpsEndAsPromised_data();
    void hostileSetUpsEndAsPromised();
    void restoreTakesABackupWithoutDigests();
    void messagesSpeakTheUsersLanguage_data();
    void messagesSpeakTheUsersLanguage();
    void jsonReadsTheSameInEveryLanguage();

private:
    // Every fixture lives under the temporary folder, which QTemporaryDir removes when the test
    // object goes.
    QString path(const QString& name) const { return files_.filePath(name); }
    // The display's name in the temporary folder. LUMORA_PORTS holds only this name unless a row
    // gives other ports.
    QString displayPath() const { return path(QStringLiteral("display")); }
    // Runs the built program and waits for it to end. Input goes to standard input and ports
    // replace LUMORA_PORTS. A non-empty prefix runs the program through another command, as
    // setpriv does in the access test.
    Run lumoractl(const QStringList& arguments, const QByteArray& input = {},
                  const QString& ports = {}, const QStringList& prefix = {});
    // Whatever lumoractl sent has reached the display by now.
    QByteArray received() const;
    // A backup of the display as it is now, made by lumoractl itself.
    void backUp(const QString& folder);

    // Holds the fixtures, the display's name and every folder a test makes.
    QTemporaryDir files_;
    // The display, on its pseudo-terminal and, as a display on the network, behind a serial
    // server.
    DisplayRig rig_;
    // Called on the QProcess after its environment is set and before start. Tests use it to change
    // the environment or to add a child-process modifier.
    std::function<void(QProcess&)> childSetUp_;
    // Called once the process has started. The hostile rows use it to learn the pid the signal
    // goes to.
    std::function<void(QProcess&)> started_;
};

// Also fails early if the temporary folder could not be made. Every later path depends on it.
void LumoractlTest::initTestCase() {
    QVERIFY(files_.isValid());
    // The tables name the display's path and its server's address, which stay for every test.
    QVERIFY2(rig_.start(displayPath()), qPrintable(rig_.errorString()));
    // Two CRLF lines. write -f sends only the first, "from a file", as a row shows.
    writeBytes(path("two-lines.msg"), "from a file\r\nsecond line\r\n");
    writeBytes(path("empty.msg"), "");
    // One character past the 250 a slot holds, with its line end. It is answered with "is 251
    // characters long".
    writeBytes(path("long.msg"), QByteArray(251, 'x') + "\r\n");
    // A folder where a message file is expected. -f refuses it with 66 and -o with 73.
    QVERIFY(QDir(files_.path()).mkdir("folder.msg"));
    // An empty folder, which restore answers with "holds no lumora-backup.json".
    QVERIFY(QDir(files_.path()).mkdir("no-backup"));
    // A manifest for ten slots, but only three slot files.
    QVERIFY(QDir(files_.path()).mkdir("half-backup"));
    QJsonArray entries;
    for (int slot = 1; slot <= 10; ++slot)
        entries.append(QJsonObject{{"slot", slot}, {"status", "active"}});
    writeBytes(
        path("half-backup/lumora-backup.json"),
        QJsonDocument(QJsonObject{{"format", "lumora-backup"}, {"version", 1}, {"slots", entries}})
            .toJson());
    // Slots 1 to 3 exist, so the first file restore misses is slot-04.msg, which its error names.
    for (const char* name : {"slot-01.msg", "slot-02.msg", "slot-03.msg"})
        writeBytes(path("half-backup/") + name, "text\r\n");
    QVERIFY(QDir(files_.path()).mkdir("other-manifest"));
    // Valid JSON of another format. restore answers it as no Lumora backup manifest of version 1.
    writeBytes(path("other-manifest/lumora-backup.json"), R"({"format": "photos", "version": 1})");
}

void LumoractlTest::init() {
    // A fresh display for each test, at the same path and address.
    QVERIFY2(rig_.start(displayPath()), qPrintable(rig_.errorString()));
    // Many rows rely on these two slots: slot 3 is active with "abc", and slot 10 (code 0) is
    // deleted with "old". A read of 10 prints "old" and adds "It is marked as Deleted!".
    rig_->setSlot(3, {'F', "abc"});
    rig_->setSlot(0, {'D', "old"});
}

void LumoractlTest::cleanup() {
    // Clearing both hooks keeps a stderr redirect, a file size limit or a language from leaking
    // into the next run.
    childSetUp_ = nullptr;
    started_ = nullptr;
}

Run LumoractlTest::lumoractl(const QStringList& arguments, const QByteArray& input,
                             const QString& ports, const QStringList& prefix) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LUMORA_PORTS lists device names separated by ':'. A name that does not exist still takes a
    // number. With "display:absent:held" the held port is COM3, and --port com2 with
    // "absent:display" reaches the display.
    environment.insert("LUMORA_PORTS", ports.isEmpty() ? displayPath() : ports);
    process.setProcessEnvironment(environment);
    // Runs after the environment is in place, so a hook can read processEnvironment() and change
    // it further.
    if (childSetUp_)
        childSetUp_(process);
    const QString program = QStringLiteral(LUMORACTL_PROGRAM);
    // With a prefix, its first entry is the program started. Its other entries come before
    // lumoractl's path and arguments.
    if (prefix.isEmpty())
        process.start(program, arguments);
    else
        process.start(prefix.first(), prefix.mid(1) + QStringList{program} + arguments);
    // waitForStarted runs only when a started_ hook exists, so the pid handed to it belongs to the
    // running child.
    if (started_ && process.waitForStarted())
        started_(process);
    // Closing the write channel gives lumoractl end of input even when input is empty, so "-"
    // never waits for more.
    process.write(input);
    process.closeWriteChannel();
    // The display answers from this process's event loop, so the wait must keep it running.
    QEventLoop loop;
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Bounds the wait to 30 seconds, so a hung lumoractl fails the row instead of stalling the
    // whole suite.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A process that never started emits no finished signal. This check spares the full 30-second
    // wait in that case.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    Run run;
    // A crash or a death by signal yields -1, never a code that a row could match by chance.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray LumoractlTest::received() const {
    // The short wait runs the event loop, so the last bytes lumoractl wrote reach the simulator
    // before it is asked.
    QTest::qWait(50);
    return rig_->received();
}

// --quiet leaves only errors on standard error, so a failing backup reports just the program's
// reason. When called from a hostile row's set-up, the failure is caught by the currentTestFailed
// check.
void LumoractlTest::backUp(const QString& folder) {
    const Run run = lumoractl({"--quiet", "backup", folder});
    QVERIFY2(run.status == 0, qPrintable(run.err));
}

void LumoractlTest::commandsSendTheirFramesAndPrint_data() {
    const QString display = displayPath();
    const QString absent = path("absent");
    // What read --raw prints for slot 3: "abc" and 247 spaces, 250 characters in all. A plain read
    // prints "abc" alone.
    const QString padded = QStringLiteral("abc") + QString(247, QLatin1Char(' '));
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("ports");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("test") << QStringList{"test"} << QByteArray() << display
        << QByteArray("T") << "" << "The display is connected!\n";
    QTest::newRow("read an active slot") << QStringList{"read", "3"} << QByteArray() << display
        << QByteArray("R\x03") << "abc\n" << "Message is read successfully!\n";
    QTest::newRow("read slot 10, deleted") << QStringList{"read", "10"} << QByteArray() << display
        << QByteArray("R\x00", 2) << "old\n"
        << "Message is read successfully!\nIt is marked as Deleted!\n";
    QTest::newRow("read --raw keeps the padding") << QStringList{"read", "3", "--raw"}
        << QByteArray() << display << QByteArray("R\x03") << padded + "\n"
        << "Message is read successfully!\n";
    QTest::newRow("write the argument") << QStringList{"write", "3", "abc"} << QByteArray()
        << display << QByteArray("W\x03\x03" "abc\x26") << "" << "Data is sent successfully!\n";
    QTest::newRow("write Cyrillic") << QStringList{"write", "1", "Привет"} << QByteArray()
        << display << QByteArray("W\x01\x06\xCF\xF0\xE8\xE2\xE5\xF2\x60") << ""
        << "Data is sent successfully!\n";
    QTest::newRow("write standard input") << QStringList{"write", "2", "-"}
        << QByteArray("from a pipe\n") << display << QByteArray("W\x02\x0B" "from a pipe\x03")
        << "" << "Data is sent successfully!\n";
    QTest::newRow("write the first line of a file")
        << QStringList{"write", "4", "-f", path("two-lines.msg")} << QByteArray() << display
        << QByteArray("W\x04\x0B" "from a file\xF5") << "" << "Data is sent successfully!\n";
    QTest::newRow("delete slot 10") << QStringList{"delete", "10"} << QByteArray() << display
        << QByteArray("D\x00", 2) << "" << "Message 10 deleted!\n";
    // normal sends its one frame and prints nothing, so both output columns are empty.
    QTest::newRow("normal") << QStringList{"normal"} << QByteArray() << display
        << QByteArray("I") << "" << "";
    QTest::newRow("--quiet leaves only the product") << QStringList{"--quiet", "read", "3"}
        << QByteArray() << display << QByteArray("R\x03") << "abc\n" << "";
    // The absent name after the display is left out of the list, so only COM1 is printed.
    QTest::newRow("ports") << QStringList{"ports"} << QByteArray() << display + ":" + absent
        << QByteArray() << "COM1\t" + display + "\tfree\n" << "";
    // The absent name comes first, so the display is COM2. The lower-case "com2" still selects it,
    // and no frame goes to the absent name.
    QTest::newRow("--port COMn as the window numbers it") << QStringList{"--port", "com2", "test"}
        << QByteArray() << absent + ":" + display << QByteArray("T") << ""
        << "The display is connected!\n";
    QTest::newRow("--port a device path") << QStringList{"test", "-p", display} << QByteArray()
        << absent << QByteArray("T") << "" << "The display is connected!\n";
    // LUMORA_PORTS names only an absent device. The frame can reach the display only through the
    // network address given to -p.
    QTest::newRow("--port a network address")
        << QStringList{"-p", rig_.address(), "write", "3", "abc"} << QByteArray() << absent
        << QByteArray("W\x03\x03" "abc\x26") << "" << "Data is sent successfully!\n";
    QTest::newRow("ports with a network address") << QStringList{"ports"} << QByteArray()
        << rig_.address() << QByteArray() << "COM1\t" + rig_.address() + "\tfree\n"
        << "";
    // With no --port, the program skips the absent first name and uses the next one that opens.
    QTest::newRow("no --port: the first port that opens") << QStringList{"test"} << QByteArray()
        << absent + ":" + display << QByteArray("T") << "" << "The display is connected!\n";
    // Effects and contents are given by names in several spellings: "Move Down", "MOVE-UP-DOWN",
    // "running", an identifier and a window label. Each row fixes the string compose prints, and
    // none sends a frame.
    QTest::newRow("compose by names") << QStringList{"compose", "--effect", "Move Down",
                                                     "--content", "anim-clock-hh-mm-ss",
                                                     "--wait", "5"}
        << QByteArray() << display << QByteArray() << "^L`Ahh:mm:ss^d`Ahh:mm:ss^05\n" << "";
    QTest::newRow("compose a custom text") << QStringList{"compose", "--effect", "MOVE-UP-DOWN",
                                                          "--content", "custom", "--wait", "12",
                                                          "--custom", "Hello"}
        << QByteArray() << display << QByteArray() << "^RHello^12\n" << "";
    // With no --wait, the printed string ends without the "^NN" that the rows with a wait carry.
    QTest::newRow("compose, wait 0") << QStringList{"compose", "--effect", "running",
                                                    "--content", "Date (dd Month)"}
        << QByteArray() << display << QByteArray() << "^A `Bdd `Cmmm\n" << "";
    // clang-format on
}

// Each row runs once against the display from init(). The error text is compared first, so a
// failing row shows the program's own words before its status.
void LumoractlTest::commandsSendTheirFramesAndPrint() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, ports);
    QFETCH(QByteArray, sent);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = lumoractl(arguments, input, ports);

    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);
    // Comparing spaced hex prints readable bytes when the frames differ.
    QCOMPARE(received().toHex(' '), sent.toHex(' '));
}

void LumoractlTest::exitStatusTellsWhatWentWrong_data() {
    const QString notResponding = error({kNotResponding});
    // A port that does not exist is answered with the ones that do.
    const QString thePortThere = "The ports there are: COM1 (" + displayPath() + ", free).";
    // clang-format off
    QTest::addColumn<Line>("line");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("ports");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    // Only test adds the reasons after "not responding". read and write print the single line in
    // notResponding.
    QTest::newRow("test, silent") << Line::Silent << QStringList{"test"} << QString() << 1
        << error(notRespondingWithReasons());
    QTest::newRow("read, silent") << Line::Silent << QStringList{"read", "3"} << QString() << 1
        << notResponding;
    QTest::newRow("write, silent") << Line::Silent << QStringList{"write", "3", "x"} << QString()
        << 1 << notResponding;
    // A wrong answer is quoted with its bytes in hex, such as "o" (6F), after the command's own
    // error line.
    QTest::newRow("test, answers o") << Line::SaysSmallO << QStringList{"test"} << QString() << 2
        << error(notRespondingWithReasons() +
                 QStringList{"The display answered \"o\" (6F) instead of \"O\"."});
    QTest::newRow("delete, answers OK") << Line::SaysOK << QStringList{"delete", "3"} << QString()
        << 2 << error({"Error! The message is not delete successfully!",
                       "The display answered \"OK\" (4F 4B) instead of \"O\"."});
    QTest::newRow("write, answers OK") << Line::SaysOK << QStringList{"write", "3", "x"}
        << QString() << 2 << error({"Error! Data is not sent successfully!",
                                    "The display answered \"OK\" (4F 4B) instead of \"O\"."});
    // With no port present at all, a named COM1 gets both lines: that it does not exist and that
    // no serial port was found.
    QTest::newRow("read, missing port") << Line::Missing
        << QStringList{"-p", "COM1", "read", "3"} << QString()
        << 3 << error({"Selected port is not exist.", "No serial port was found."});
    QTest::newRow("COMn past the last port") << Line::Answers << QStringList{"-p", "COM2", "test"}
        << QString() << 3 << error({"Selected port is not exist.", thePortThere});
    // A 250-character name in the temporary folder that leads nowhere is answered like any other
    // missing port.
    QTest::newRow("--port, a path too long for a lock that leads nowhere") << Line::Answers
        << QStringList{"-p", path(QString(250, QLatin1Char('x'))), "test"} << QString() << 3
        << error({"Selected port is not exist.", thePortThere});
    // A single name that does not exist and no --port: the only line is that no serial port was
    // found.
    QTest::newRow("no port at all") << Line::Answers << QStringList{"test"}
        << "/nonexistent/port" << 3 << error({"No serial port was found."});
    QTest::newRow("--port, an address that refuses") << Line::Answers
        << QStringList{"-p", refusedAddress(), "test"} << QString() << 3
        << error({"Selected port is not exist.", thePortThere});
    QTest::newRow("write, port held by the window") << Line::Held
        << QStringList{"write", "3", "x"} << QString() << 4 << error({"Selected port is in use."});
    QTest::newRow("normal, port held by the window") << Line::Held << QStringList{"normal"}
        << QString() << 4 << error({"Selected port is in use."});
    QTest::newRow("read, line hangs up") << Line::HangsUp << QStringList{"read", "3"} << QString()
        << 74 << error({"The serial port failed: The serial line was lost (error 8020)."});
    // clang-format on
}

// prepare must succeed before the run, or the row would test a line other than the one it names.
void LumoractlTest::exitStatusTellsWhatWentWrong() {
    QFETCH(Line, line);
    QFETCH(QStringList, arguments);
    QFETCH(QString, ports);
    QFETCH(int, status);
    QFETCH(QString, err);
    QVERIFY(rig_.prepare(line));

    const Run run = lumoractl(arguments, {}, ports);

    QCOMPARE(run.err, err);
    // No failing row may print to standard output, so a script reading it gets nothing on failure.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.status, status);
}

// Expects status 5 and an error that names the device's owner. The program must stop before any
// frame is sent.
void LumoractlTest::accessDeniedSaysWhoMayOpenTheDevice() {
    // Root opens every device, so as root the program runs as the user nobody, to whom the
    // terminal (owned by root) is closed; as anyone else the terminal loses all its rights.
    // Either way its group (tty) may not read it, so no group is named.
    QStringList asNobody;
    // setpriv switches the real and effective user and group and clears supplementary groups for
    // the child only. The test process keeps root.
    if (::geteuid() == 0)
        asNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    else
        QVERIFY(QFile::setPermissions(rig_->terminalPath(), {}));
    // --port names the terminal itself. LUMORA_PORTS still names displayPath because the ports
    // argument is empty.
    const QString device = rig_->terminalPath();

    const Run run = lumoractl({"--port", device, "test"}, {}, {}, asNobody);

    QCOMPARE(run.err, error(portTroubleText(Outcome::AccessDenied, device)));
    // The owner is taken from the device at run time, so the expected sentence holds for whichever
    // user owns the terminal.
    QVERIFY(run.err.contains(QStringLiteral("Only its owner, %1, may open the device %2: a udev "
                                            "rule or the administrator can give you access.")
                                 .arg(QFileInfo(device).owner(), device)));
    QCOMPARE(run.status, 5);
    QCOMPARE(received(), QByteArray());
}

// Two names for one device must count as one port. A second process that reaches it by another
// name gets "in use" and sends nothing.
void LumoractlTest::twoNamesOfOneDeviceAreOnePort() {
    // A read through a second name of the display's device is under way when a write through
    // the device's own path comes.
    const QString secondName = path("s3.link");
    // QFile::link fails when the name exists, so any earlier entry under it is removed first.
    QFile::remove(secondName);
    QVERIFY(QFile::link(displayPath(), secondName));
    DisplayFaults late;
    // A one-second reply delay keeps the first read under way while the second process starts.
    late.replyDelayMs = 1000;
    rig_->setFaults(late);
    QProcess reading;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The reading process knows the display only through the link given to --port.
    environment.remove("LUMORA_PORTS");
    reading.setProcessEnvironment(environment);
    // Started directly rather than through lumoractl(), which would wait for it to end. This run
    // must go on beside the next one.
    reading.start(QStringLiteral(LUMORACTL_PROGRAM), {"--port", secondName, "read", "3"});
    // Waits until the read frame has arrived, so the write starts while the reader holds the port.
    QTRY_COMPARE(rig_->received(), QByteArray("R\x03"));

    // The terminal's own path, a different name from the link the reader used.
    const Run writing = lumoractl({"--port", rig_->terminalPath(), "write", "2", "x"});
    QCOMPARE(writing.err, error({"Selected port is in use."}));
    QCOMPARE(writing.status, 4);

    QTRY_COMPARE(reading.state(), QProcess::NotRunning);
    QCOMPARE(reading.exitCode(), 0);
    QCOMPARE(reading.readAllStandardOutput(), QByteArray("abc\n"));
    // The display still holds only the read frame, so the refused write sent nothing. The reader
    // then finished with exit 0 and printed "abc".
    QCOMPARE(rig_->received(), QByteArray("R\x03"));
}

void LumoractlTest::readSavesAMessageFile() {
    // The file must hold the slot's bytes as stored, with CRLF after them. Nothing goes to
    // standard output when -o is given.
    rig_->setSlot(3, {'F', "\xCF\xF0\xE8 ok"});
    const QString saved = path("saved.msg");

    const Run run = lumoractl({"read", "3", "-o", saved});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(contentOf(saved), QByteArray("\xCF\xF0\xE8 ok\r\n"));

    // A folder where the file should go: the display was read, but nothing could be saved, and
    // the system's words for why follow on a line of their own.
    const Run refused = lumoractl({"read", "3", "-o", path("folder.msg")});
    // trimmed drops the final newline, so splitting yields exactly the program's line and the
    // system's reason. The reason's wording varies by system and is only required to be non-empty.
    const QStringList lines = refused.err.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("lumoractl: Unable to save %1 !").arg(path("folder.msg")));
    QVERIFY(!lines[1].isEmpty());
    QCOMPARE(refused.status, 73);
}

// One character past a slot's 250.
void LumoractlTest::badInputSendsNothing_data() {
    const QString longText(251, QLatin1Char('x'));
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    // Every slot error is a usage error. It ends with the help hint and exits 64.
    const auto noSlot = [](const char* slot) {
        return error({QStringLiteral("There is no slot \"%1\": the slots are 1 to 10.").arg(slot)})
               + kTryHelp;
    };
    QTest::newRow("slot 0") << QStringList{"read", "0"} << QByteArray() << 64 << noSlot("0");
    QTest::newRow("slot 11") << QStringList{"write", "11", "abc"} << QByteArray() << 64
        << noSlot("11");
    QTest::newRow("slot x") << QStringList{"delete", "x"} << QByteArray() << 64 << noSlot("x");
    // A sign before the digits is refused like "x", though the text would read as slot 3 to a lax
    // number parser.
    QTest::newRow("slot +3") << QStringList{"delete", "+3"} << QByteArray() << 64 << noSlot("+3");
    // In this table, usage errors exit 64 with the help hint, bad message content 65, and a file
    // that cannot be opened 66.
    QTest::newRow("251 characters") << QStringList{"write", "3", longText} << QByteArray() << 65
        << error({"The message is 251 characters long; a slot holds at most 250."});
    // Positions count characters from 1: in "ab✓😀" the check mark is third. Only the first
    // character the display cannot show is named.
    QTest::newRow("a character the code page lacks") << QStringList{"write", "3", "ab✓😀"}
        << QByteArray() << 65
        << error({"The message holds \"✓\" (U+2713) at position 3, which the display "
                  "cannot show."});
    // A character outside the Basic Multilingual Plane counts as one position and is quoted whole
    // with its code point. The "x" after it is never reached.
    QTest::newRow("one past a pair of surrogates") << QStringList{"write", "3", "😀x"}
        << QByteArray() << 65
        << error({"The message holds \"😀\" (U+1F600) at position 1, which the display "
                  "cannot show."});
    QTest::newRow("an empty text") << QStringList{"write", "3", ""} << QByteArray() << 65
        << error({"The message is empty."});
    // The "\n" after "one" is the fourth character. A single final line break is dropped, as the
    // "from a pipe\n" row sends 11 characters.
    QTest::newRow("two lines on standard input") << QStringList{"write", "3", "-"}
        << QByteArray("one\ntwo\n") << 65
        << error({"Standard input holds a line break at position 4; a message is one line."});
    // Standard input must be UTF-8. Bytes such as a slot's stored text are refused and pointed to
    // -f.
    QTest::newRow("standard input not UTF-8") << QStringList{"write", "3", "-"}
        << QByteArray("\xCF\xF0\xE8") << 65
        << error({"Standard input is not UTF-8 text; a message file goes with -f."});
    QTest::newRow("a missing file") << QStringList{"write", "3", "-f", path("missing.msg")}
        << QByteArray() << 66 << error({"Unable to open " + path("missing.msg") + " !"});
    QTest::newRow("a folder for a file") << QStringList{"write", "3", "-f", path("folder.msg")}
        << QByteArray() << 66 << error({"Unable to open " + path("folder.msg") + " !"});
    QTest::newRow("an empty file") << QStringList{"write", "3", "-f", path("empty.msg")}
        << QByteArray() << 65 << error({path("empty.msg") + " holds no message."});
    QTest::newRow("a file's line too long") << QStringList{"write", "3", "-f", path("long.msg")}
        << QByteArray() << 65
        << error({path("long.msg") + " is 251 characters long; a slot holds at most 250."});
    // A text and -f together are a usage error, even though each alone would be valid.
    QTest::newRow("a text and a file")
        << QStringList{"write", "3", "abc", "-f", path("two-lines.msg")}
        << QByteArray() << 64 << error({"write wants one of TEXT, -f FILE or -."}) + kTryHelp;
    QTest::newRow("a text in two words") << QStringList{"write", "3", "two", "words"}
        << QByteArray() << 64
        << error({"write takes no argument \"words\"; put a text with spaces in quotes."})
           + kTryHelp;
    // Each restore row stops before opening a port, which badInputSendsNothing checks through
    // received().
    QTest::newRow("no backup") << QStringList{"restore", path("no-backup")} << QByteArray() << 65
        << error({path("no-backup") + " is no Lumora backup: it holds no lumora-backup.json."});
    QTest::newRow("half a backup") << QStringList{"restore", path("half-backup")} << QByteArray()
        << 65 << error({path("half-backup") + " is incomplete: slot-04.msg is missing."});
    QTest::newRow("another program's manifest") << QStringList{"restore", path("other-manifest")}
        << QByteArray() << 65
        << error({path("other-manifest/lumora-backup.json") +
                  " is no Lumora backup manifest of version 1."});
    QTest::newRow("no folder") << QStringList{"restore", path("missing")} << QByteArray() << 66
        << error({"There is no folder " + path("missing") + "."});
    QTest::newRow("unknown command") << QStringList{"upload", "3"} << QByteArray() << 64
        << error({"Unknown command \"upload\"."}) + kTryHelp;
    // --json without a command is still a usage error with the help hint.
    QTest::newRow("no command") << QStringList{"--json"} << QByteArray() << 64
        << error({"No command given."}) + kTryHelp;
    QTest::newRow("an option of another command") << QStringList{"write", "3", "abc", "--raw"}
        << QByteArray() << 64 << error({"--raw goes with read, not with write."}) + kTryHelp;
    QTest::newRow("an unknown option") << QStringList{"test", "--fast"} << QByteArray() << 64
        << error({"Unknown option 'fast'."}) + kTryHelp;
    QTest::newRow("an unknown effect")
        << QStringList{"compose", "--effect", "blink", "--content", "custom"}
        << QByteArray() << 64
        << error({"There is no effect \"blink\"; the effects are running, move-up, move-down, "
                  "move-up-down, static, clear-all."}) + kTryHelp;
    // --wait takes 0 to 99, so 100 is a usage error.
    QTest::newRow("wait 100") << QStringList{"compose", "--effect", "static", "--content",
                                             "custom", "--wait", "100"}
        << QByteArray() << 64
        << error({"--wait wants a number from 0 to 99, not \"100\"."}) + kTryHelp;
    // A custom text of nine symbols with a non-running effect is content, not usage, so it exits
    // 65 without the hint.
    QTest::newRow("custom text over 8 but not running")
        << QStringList{"compose", "--effect", "static", "--content", "custom",
                       "--custom", "123456789"}
        << QByteArray() << 65
        << error({"The custom text is longer than 8 symbols! "
                  "Only Running text effect is available."});
    // clang-format on
}

// After any refused input, the display must have received nothing and slot 3 must still hold
// "abc".
void LumoractlTest::badInputSendsNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, err);

    const Run run = lumoractl(arguments, input);

    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
    QCOMPARE(received(), QByteArray());
    // Checks the stored slot as well as the frames, so a write could not pass by any route.
    QCOMPARE(rig_->slot(3).text, QByteArray("abc"));
}

// Runs the round trip twice: once with a display that pads replies with spaces and once with NUL
// bytes.
void LumoractlTest::backupAndRestoreGiveBackEverySlotByteForByte_data() {
    QTest::addColumn<char>("padding");
    QTest::newRow("padded with spaces") << ' ';
    QTest::newRow("padded with NUL bytes") << '\0';
}

// Slots must come back byte for byte through backup and restore. So must a second backup's files.
void LumoractlTest::backupAndRestoreGiveBackEverySlotByteForByte() {
    QFETCH(char, padding);
    rig_->setPadding(padding);
    // clang-format off
    const DisplaySimulator::Slot kept[DisplaySimulator::kSlotCount] = {
        {'F', "^A Daily offer: soup"},
        {'D', "deleted, with its text"},
        {'F', ""},
        {'F', "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xB8 \xB9"}, // Привет, мир! Ёё №
        {'F', QByteArray(250, 'W')},
        {'F', "trailing spaces   "},
        {'D', QByteArray(250, '\xDF')},
        {'F', everyByteOfAMessage()},
        {'F', " leading space"},
        {'D', ""},
    };
    // clang-format on
    for (int slot = 1; slot <= DisplaySimulator::kSlotCount; ++slot)
        rig_->setSlot(slot % 10, kept[slot - 1]);
    const QString backup = path("round-trip");
    // backup refuses a folder that already holds a backup, so any earlier folder is removed first.
    QDir(backup).removeRecursively();

    const Run saved = lumoractl({"backup", backup});
    QCOMPARE(saved.err, "Backed up 10 slots into " + backup + ": 7 active, 3 deleted.\n");
    QCOMPARE(saved.status, 0);

    // A second display whose every slot is deleted with different text. A slot the restore skipped
    // or got wrong would show in the comparison below.
    DisplaySimulator fresh;
    QVERIFY(fresh.start(path("fresh")));
    fresh.setPadding(padding);
    for (int code = 0; code < DisplaySimulator::kSlotCount; ++code)
        fresh.setSlot(code, {'D', "something else entirely"});
    // ports holds only the fresh display, so COM1 is the display restored into.
    const Run restored = lumoractl({"restore", backup}, {}, fresh.path());
    QCOMPARE(restored.status, 0);
    // One line per slot comes before these. Only the last slot's line and the summary are fixed
    // here.
    QVERIFY(restored.err.endsWith(
        "Slot 10 written and marked as deleted.\nRestored 10 slots from " + backup + ".\n"));

    for (int code = 0; code < DisplaySimulator::kSlotCount; ++code) {
        QCOMPARE(fresh.slot(code).status, rig_->slot(code).status);
        // Compares whole read replies, status and padding included, not only the visible text.
        QCOMPARE(readReply(fresh, code, padding).toHex(),
                 readReply(rig_.display(), code, padding).toHex());
    }
    // A backup of the restored display holds the very same files.
    const QString again = path("again");
    QDir(again).removeRecursively();
    QCOMPARE(lumoractl({"backup", again}, {}, fresh.path()).status, 0);
    // The second backup's files match the first's by content. The list comparison below then rules
    // out extra or missing names.
    for (const QString& name : QDir(backup).entryList(QDir::Files))
        QCOMPARE(contentOf(again + "/" + name), contentOf(backup + "/" + name));
    QCOMPARE(QDir(again).entryList(QDir::Files), QDir(backup).entryList(QDir::Files));
}

// With slot 2 deleted, the restore sends W1, W2, D2, W3 as four frames. The fifth frame, the write
// of slot 4, gets "E". The run must stop there, report slots 1 to 3 as written, and send no
// further frame.
void LumoractlTest::restoreStopsAtTheFirstSlotNotConfirmed() {
    rig_->setSlot(2, {'D', "deleted"});
    const QString backup = path("to-restore");
    QDir(backup).removeRecursively();
    QCOMPARE(lumoractl({"backup", backup}).status, 0);

    DisplaySimulator refusing;
    QVERIFY(refusing.start(path("refusing")));
    // Slot 1 written, slot 2 written and marked, slot 3 written; the fifth frame gets "E".
    DisplayFaults refusal;
    refusal.fixedReply = QByteArray("E");
    int frames = 0;
    // The handler runs on each handled frame. After the fourth it makes the display answer "E" to
    // whatever follows.
    connect(&refusing, &DisplaySimulator::frameHandled, &refusing, [&] {
        if (++frames == 4)
            refusing.setFaults(refusal);
    });
    const Run run = lumoractl({"--json", "restore", backup}, {}, refusing.path());

    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.endsWith(error({"Error! Data is not sent successfully!",
                                     "The display answered \"E\" (45) instead of \"O\".",
                                     "Slot 4 was not written.", "Slots written: 1, 2, 3."})),
             qPrintable(run.err));
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(json.value("written").toArray(), (QJsonArray{1, 2, 3}));
    QCOMPARE(json.value("failedSlot").toInt(), 4);
    QCOMPARE(json.value("outcome").toString(), QStringLiteral("wrong-reply"));
    // Exactly five frames, so nothing went out after the refused slot.
    QCOMPARE(frames, 5);
}

// A second backup into a folder with a backup must exit 73 before reading the display. A slot file
// alone counts as a backup too. Only --force replaces the backup.
void LumoractlTest::backupRefusesAFolderHoldingABackupUnlessForced() {
    const QString backup = path("twice");
    QDir(backup).removeRecursively();
    QCOMPARE(lumoractl({"backup", backup}).status, 0);
    const QByteArray before = contentOf(backup + "/slot-03.msg");
    rig_->setSlot(3, {'F', "changed"});
    // clearReceived makes the empty check below prove the refusal came before any read frame.
    rig_->clearReceived();

    const Run refused = lumoractl({"backup", backup});
    QCOMPARE(refused.err, error({backup + " holds a backup already; --force replaces it."}));
    QCOMPARE(refused.status, 73);
    QCOMPARE(received(), QByteArray());
    QCOMPARE(contentOf(backup + "/slot-03.msg"), before);

    // Part of a backup counts too: a slot file without its manifest.
    const QString stray = path("stray");
    QVERIFY(QDir().mkpath(stray));
    writeBytes(stray + "/slot-03.msg", "stray\r\n");
    QCOMPARE(lumoractl({"backup", stray}).status, 73);

    QCOMPARE(lumoractl({"backup", backup, "--force"}).status, 0);
    // The file now holds the changed slot. It is padded, so "changed" is followed by spaces.
    QVERIFY(contentOf(backup + "/slot-03.msg").startsWith("changed "));
}

// Runs each command plain and with --json against the same ports. The one-line JSON object must
// agree with the plain output, standard error and status.
void LumoractlTest::jsonHoldsWhatThePlainOutputSays() {
    const QString backup = path("json-backup");
    QDir(backup).removeRecursively();
    // COM1 the display, COM3 a port held by another program.
    DisplaySimulator held;
    QVERIFY(held.start(path("held")));
    // Holding the terminal open here makes lumoractl see COM3 as a port in use.
    QSerialPort holder(held.terminalPath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    // COM1 is the display, COM2 is absent and is not listed, and COM3 is the held port. That gives
    // the two lines checked below.
    const QString ports = displayPath() + ":" + path("absent") + ":" + held.path();
    const QList<QStringList> commands = {
        {"ports"}, {"read", "3"}, {"read", "10"}, {"delete", "x"}, {"write", "3", "abc"},
    };
    for (const QStringList& command : commands) {
        const Run plain = lumoractl(command, {}, ports);
        const Run json = lumoractl(QStringList{"--json"} + command, {}, ports);
        QJsonParseError parseError{};
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8(), &parseError).object();
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        // The whole object is one line, so a script can read it with a single line read.
        QCOMPARE(json.out.count(QLatin1Char('\n')), 1);
        QCOMPARE(json.status, plain.status);
        QCOMPARE(object.value("exit").toInt(), plain.status);
        QCOMPARE(object.value("command").toString(), command.first());
        // --json changes standard output only. The messages on standard error stay the same.
        QCOMPARE(json.err, plain.err);
        // The "error" field is the plain message without "lumoractl: " and the final newline. A
        // multi-line message keeps its inner newlines.
        if (plain.status != 0)
            QCOMPARE("lumoractl: " + object.value("error").toString() + "\n", plain.err);
        if (command.first() == "ports") {
            QStringList lines;
            // Rebuilds the plain tab-separated lines from the JSON ports, so the two forms must
            // carry the same fields in the same order.
            for (const QJsonValue port : object.value("ports").toArray())
                lines.append(port["name"].toString() + "\t" + port["device"].toString() + "\t" +
                             port["state"].toString() + "\n");
            QCOMPARE(lines.join(QString()), plain.out);
            QCOMPARE(lines.size(), 2);
        }
        if (command.first() == "read") {
            QCOMPARE(object.value("text").toString() + "\n", plain.out);
            QCOMPARE(object.value("status").toString() == "deleted",
                     plain.err.contains("It is marked as Deleted!"));
            QCOMPARE(object.value("slot").toInt(), command.at(1).toInt());
        }
        if (command.first() == "write") {
            QCOMPARE(object.value("length").toInt(), 3);
            QCOMPARE(object.value("port").toString(), QStringLiteral("COM1"));
        }
    }

    const Run plain = lumoractl({"backup", backup});
    // --force is needed because the plain run just made a backup in the same folder. --quiet
    // leaves standard error empty.
    const Run json = lumoractl({"--json", "--quiet", "backup", backup, "--force"});
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(json.err, QString());
    QCOMPARE(plain.err, QStringLiteral("Backed up 10 slots into %1: %2 active, %3 deleted.\n")
                            .arg(backup)
                            .arg(object.value("active").toInt())
                            .arg(object.value("deleted").toInt()));
    QCOMPARE(object.value("slots").toArray().size(), 10);
    // Index 9 is slot 10, which init() left deleted.
    QCOMPARE(object.value("slots").toArray().at(9)["status"].toString(), QStringLiteral("deleted"));
    QCOMPARE(object.value("outcome").toString(), QStringLiteral("done"));
}

// Progress lines appear when standard error is a terminal. When standard error is a pipe, only the
// summary appears.
void LumoractlTest::progressShowsOnATerminalOnly() {
    int controller = -1;
    int terminal = -1;
    // openpty gives a terminal pair. The child writes to the terminal end and the test reads what
    // it showed from the controller.
    QVERIFY(::openpty(&controller, &terminal, nullptr, nullptr, nullptr) == 0);
    childSetUp_ = [terminal](QProcess& process) {
        // The modifier runs in the child before exec, so only lumoractl's standard error becomes
        // the terminal. Its standard output stays a pipe.
        process.setChildProcessModifier([terminal] { ::dup2(terminal, STDERR_FILENO); });
    };
    const QString backup = path("progress");
    QDir(backup).removeRecursively();

    const Run onTerminal = lumoractl({"backup", backup});
    ::close(terminal);
    QByteArray shown;
    char buffer[4096];
    for (ssize_t got; (got = ::read(controller, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, got);
    ::close(controller);
    childSetUp_ = nullptr;
    const Run piped = lumoractl({"backup", backup, "--force"});

    QCOMPARE(onTerminal.status, 0);
    for (int slot = 1; slot <= 10; ++slot)
        QVERIFY(shown.contains(QStringLiteral("\rReading slot %1 of 10").arg(slot).toUtf8()));
    QVERIFY(shown.contains("Backed up 10 slots"));
    QVERIFY(!piped.err.contains("Reading"));
    QVERIFY(piped.err.startsWith("Backed up 10 slots"));
}

void LumoractlTest::hostileSetUpsEndAsPromised_data() {
    const QString row = path("row");
    const QString backup = row + "/backup";
    const QString display = displayPath();
    // The padded text of an empty slot, spaces only. This is what restore writes to each slot that
    // init() left empty.
    const QByteArray P = padded({});
    // The restore of a backup of the display as init() leaves it: slot 3 "abc", slot 10
    // deleted with "old", the others empty; slot 3's file as given.
    const auto restoreFrames = [P](const QByteArray& slot3) {
        QByteArray frames;
        for (int slot = 1; slot <= 9; ++slot)
            frames += writeOf(slot, slot == 3 ? slot3 : P);
        return frames + writeOf(10, padded("old")) + deleteFrame(slotCode(10));
    };
    // Makes a set-up that first backs up the display into the row's folder and then runs the given
    // step. The step usually spoils the backup or changes the display.
    const auto backedUp = [this, backup](const SetUp& then = {}) -> SetUp {
        return [this, backup, then] {
            backUp(backup);
            if (then)
                then();
        };
    };
    // paced is set in the rows named "at 9600 baud". The signal below then lands while frames are
    // still under way.
    const auto atPace = [this] {
        DisplayFaults faults;
        faults.paced = true;
        rig_->setFaults(faults);
    };
    // The display then answers every frame with the same fixed reply.
    const auto answering = [this](const QByteArray& reply) -> SetUp {
        return [this, reply] {
            DisplayFaults faults;
            faults.fixedReply = reply;
            rig_->setFaults(faults);
        };
    };
    // Standard input is a pipe whose writer writes first, waits, then writes second. The
    // writer holds no other descriptor of lumoractl's, so lumoractl's end alone tells its end.
    const auto inTwoParts = [this](const QByteArray& first, const QByteArray& second) -> SetUp {
        return [this, first, second] {
            childSetUp_ = [first, second](QProcess& process) {
                // This runs in lumoractl's child after fork and before exec. It forks a writer and
                // puts the pipe's read end in place of standard input.
                process.setChildProcessModifier([first, second] {
                    int ends[2];
                    if (::pipe(ends) != 0)
                        ::_exit(127);
                    if (::fork() == 0) {
                        // The writer closes every descriptor but its write end. None of
                        // lumoractl's streams stays open in it after lumoractl ends.
                        for (int fd = 0; fd < 1024; ++fd) {
                            if (fd != ends[1])
                                ::close(fd);
                        }
                        const timespec pause{0, 300'000'000};
                        // The second part goes only if the first was written and the 300 ms pause
                        // was not cut short. The "(void)!" discards the second write's result.
                        if (::write(ends[1], first.constData(), size_t(first.size())) > 0 &&
                            ::nanosleep(&pause, nullptr) == 0)
                            (void)!::write(ends[1], second.constData(), size_t(second.size()));
                        ::_exit(0);
                    }
                    ::dup2(ends[0], STDIN_FILENO);
                    ::close(ends[0]);
                    ::close(ends[1]);
                });
            };
        };
    };
    // Slot numbers become two-digit names: slot 3 is "slot-03.msg". The old file is removed before
    // the new content is written.
    const auto slotFile = [backup](int slot, const QByteArray& content) -> SetUp {
        return [backup, slot, content] {
            const QString file =
                backup + QStringLiteral("/slot-%1.msg").arg(slot, 2, 10, QChar('0'));
            QFile::remove(file);
            writeBytes(file, content);
        };
    };
    // Puts a link in place of the slot file. Its target is a file in the row's folder, so any
    // write through the link would show in the compared changes.
    const auto linkedSlotFile = [backup, row](int slot, const QByteArray& elsewhere) -> SetUp {
        return [backup, row, slot, elsewhere] {
            const QString file =
                backup + QStringLiteral("/slot-%1.msg").arg(slot, 2, 10, QChar('0'));
            writeBytes(row + "/elsewhere", elsewhere);
            QFile::remove(file);
            QVERIFY(QFile::link(row + "/elsewhere", file));
        };
    };
    // What the error says of a read reply of size bytes that starts with head.
    const auto wrongRead = [](const QByteArray& head, int size) {
        // At most 32 bytes are quoted, as Latin-1 text and as upper-case hex, then an ellipsis and
        // the full size. For 601 bytes of "F" and "x", that gives "F" with 31 "x", "46 78 … 78",
        // and "(601 bytes)".
        const QByteArray shown = head.left(32);
        return "The display answered \"" + QString::fromLatin1(shown) + "\" (" +
               QString::fromLatin1(shown.toHex(' ')).toUpper() +
               QStringLiteral(") … (%1 bytes) instead of a stored message of 251 bytes.").arg(size);
    };
    const QString readFailed = QStringLiteral("Error! Message is not read successfully!");
    const QString nothingWrittenTo = QStringLiteral("Nothing was written to %1.");
    // The standard error of a whole restore of the display init() leaves, where only slot 10 is
    // marked deleted.
    const QString restored = QStringLiteral("Slot 1 written.\nSlot 2 written.\nSlot 3 written.\n"
                                            "Slot 4 written.\nSlot 5 written.\nSlot 6 written.\n"
                                            "Slot 7 written.\nSlot 8 written.\nSlot 9 written.\n"
                                            "Slot 10 written and marked as deleted.\n"
                                            "Restored 10 slots from %1.\n")
                                 .arg(backup);
    // A backup file keeps the slot's padding and ends in CRLF, so "new" is followed by spaces.
    const QByteArray newSlot3 = padded("new") + "\r\n";

    // clang-format off
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    // The signal goes to lumoractl once the display has taken atFrame frames (0: none).
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("atFrame");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // What changed under the row's folder.
    QTest::addColumn<Files>("changes");

    // Backups never write through links, nor outside their folder.
    QTest::newRow("backup --force, a slot file linked elsewhere")
        << backedUp(linkedSlotFile(3, "keep me\n")) << QStringList{"backup", backup, "--force"}
        << QByteArray() << 0 << 0 << 73 << QByteArray() << ""
        << error({backup + "/slot-03.msg is a link; a backup writes no file in its place."})
        << Files();
    // The link leads nowhere. Writing through it would create made-by-the-link, and the empty
    // changes show it was not made.
    QTest::newRow("backup, a link to nothing where a slot file goes")
        << SetUp([backup, row] {
               QVERIFY(QDir().mkpath(backup));
               QVERIFY(QFile::link(row + "/made-by-the-link", backup + "/slot-03.msg"));
           })
        << QStringList{"backup", backup} << QByteArray() << 0 << 0 << 73 << QByteArray() << ""
        << error({backup + "/slot-03.msg is a link; a backup writes no file in its place."})
        << Files();

    // restore checks the whole backup before the first frame.
    QTest::newRow("restore, a slot file linked elsewhere")
        << backedUp(linkedSlotFile(5, "root:x:0:0:root:/root:/bin/bash\n"))
        << QStringList{"restore", backup} << QByteArray() << 0 << 0 << 65 << QByteArray() << ""
        << error({backup + "/slot-05.msg is a link; a backup holds regular files only."})
        << Files();
    // The size check refuses the file even though its first line alone would be a valid message.
    QTest::newRow("restore, a slot file of 10 MB, its first line short")
        << backedUp(slotFile(2, "short\r\n" + QByteArray(10'000'000, 'x')))
        << QStringList{"restore", backup} << QByteArray() << 0 << 0 << 65 << QByteArray() << ""
        << error({backup + "/slot-02.msg is larger than a slot file can be: at most 252 bytes."})
        << Files();
    QTest::newRow("restore, a slot file of two lines")
        << backedUp(slotFile(7, "one\r\ntwo\r\n")) << QStringList{"restore", backup}
        << QByteArray() << 0 << 0 << 65 << QByteArray() << ""
        << error({backup + "/slot-07.msg holds more than one line; a slot file holds one "
                  "message."})
        << Files();
    QTest::newRow("restore, an escape sequence in a slot file")
        << backedUp(slotFile(4, "a\x1b[2Jb\r\n")) << QStringList{"restore", backup}
        << QByteArray() << 0 << 0 << 65 << QByteArray() << ""
        << error({backup + "/slot-04.msg holds \"\\x1B\" (U+001B) at position 2, which the "
                  "display cannot show."})
        << Files();
    // QFile::resize pads the valid manifest with zeros. Its size alone, over the 16384-byte limit,
    // refuses it.
    QTest::newRow("restore, a manifest of 100 MB")
        << backedUp([backup] {
               QFile manifest(backup + "/lumora-backup.json");
               QVERIFY(manifest.resize(100'000'000));
           })
        << QStringList{"restore", backup} << QByteArray() << 0 << 0 << 65 << QByteArray() << ""
        << error({backup + "/lumora-backup.json is larger than a backup manifest can be: at most "
                  "16384 bytes."})
        << Files();
    // A slot file changed since the backup does not stop the restore. The file is written as it
    // now is and named under "changed" in the JSON and on standard error. The exit status is 0.
    QTest::newRow("restore names a slot file changed since the backup")
        << backedUp(slotFile(3, "changed\r\n")) << QStringList{"--json", "restore", backup}
        << QByteArray() << 0 << 0 << 0 << restoreFrames("changed")
        << R"({"changed":["slot-03.msg"],"command":"restore","device":")" + display +
           R"(","exit":0,"folder":")" + backup +
           R"(","outcome":"done","port":"COM1","written":[1,2,3,4,5,6,7,8,9,10]})" "\n"
        << "Changed since the backup: slot-03.msg.\n" + restored << Files();

    // backup --force puts the new backup in the old one's place in one step, or leaves it.
    QTest::newRow("backup --force over a backup of read-only files")
        << backedUp([this, backup] {
               for (const QString& name : QDir(backup).entryList(QDir::Files))
                   QVERIFY(QFile::setPermissions(backup + "/" + name, QFile::ReadOwner |
                                                     QFile::ReadGroup | QFile::ReadOther));
               rig_->setSlot(3, {'F', "new"});
           })
        << QStringList{"backup", backup, "--force"} << QByteArray() << 0 << 0 << 0
        << readsUpTo(10) << ""
        << "Backed up 10 slots into " + backup + ": 9 active, 1 deleted.\n"
        << Files{{"backup/slot-03.msg", newSlot3}, {"backup/lumora-backup.json", kAnyContent}};
    // Ignoring SIGXFSZ makes a write past the 100-byte limit fail with EFBIG instead of killing
    // the process. The first slot file fails, and the empty changes show the old backup still in
    // place.
    QTest::newRow("backup --force, the new files cannot be written")
        << backedUp([this] {
               rig_->setSlot(3, {'F', "new"});
               childSetUp_ = [](QProcess& process) {
                   process.setChildProcessModifier([] {
                       // No file may grow past 100 bytes; a write past it fails (EFBIG).
                       ::signal(SIGXFSZ, SIG_IGN);
                       const rlimit limit{100, 100};
                       ::setrlimit(RLIMIT_FSIZE, &limit);
                   });
               };
           })
        << QStringList{"backup", backup, "--force"} << QByteArray() << 0 << 0 << 73
        << readsUpTo(10) << ""
        << error({"Unable to save " + backup + "/slot-01.msg !", "File too large"}) << Files();
    // The signal lands after four read frames. The backup stops before slot 5, and the old backup
    // stays as it was. 130 is 128 plus SIGINT's number, as 143 and 129 are for SIGTERM and SIGHUP
    // below.
    QTest::newRow("backup --force stopped by SIGINT at 9600 baud")
        << backedUp([this, atPace] {
               atPace();
               rig_->setSlot(3, {'F', "new"});
           })
        << QStringList{"backup", backup, "--force"} << QByteArray() << SIGINT << 4 << 130
        << readsUpTo(4) << ""
        << error({"Stopped by SIGINT before slot 5.", nothingWrittenTo.arg(backup)}) << Files();

    // A signal ends a restore after the slot at hand: its write, and its delete.
    QTest::newRow("restore stopped by SIGINT at 9600 baud")
        << backedUp(atPace) << QStringList{"--json", "restore", backup} << QByteArray() << SIGINT
        << 3 << 130 << writeOf(1, P) + writeOf(2, P) + writeOf(3, padded("abc"))
        << R"({"command":"restore","device":")" + display +
           R"(","error":"Stopped by SIGINT before slot 4.\nSlots written: 1, 2, 3.","exit":130,)"
           R"("folder":")" + backup +
           R"(","outcome":"interrupted","port":"COM1","written":[1,2,3]})" "\n"
        << "Slot 1 written.\nSlot 2 written.\nSlot 3 written.\n" +
           error({"Stopped by SIGINT before slot 4.", "Slots written: 1, 2, 3."})
        << Files();
    // Slot 2 is deleted, so frame 2 is its write. The signal comes between that write and its
    // delete. The delete is still sent before the run stops.
    QTest::newRow("restore stopped by SIGTERM between a slot's write and its delete")
        << SetUp([this, backedUp, atPace] {
               rig_->setSlot(2, {'D', "gone"});
               backedUp(atPace)();
           })
        << QStringList{"restore", backup} << QByteArray() << SIGTERM << 2 << 143
        << writeOf(1, P) + writeOf(2, padded("gone")) + deleteFrame(slotCode(2)) << ""
        << "Slot 1 written.\nSlot 2 written and marked as deleted.\n" +
           error({"Stopped by SIGTERM before slot 3.", "Slots written: 1, 2."})
        << Files();
    QTest::newRow("restore stopped by SIGHUP")
        << backedUp(atPace) << QStringList{"restore", backup} << QByteArray() << SIGHUP << 1
        << 129 << writeOf(1, P) << ""
        << "Slot 1 written.\n" + error({"Stopped by SIGHUP before slot 2.", "Slots written: 1."})
        << Files();

    // A read reply is 251 bytes, and error texts show at most 32 of anything.
    QTest::newRow("read, a reply of 601 bytes")
        << answering("F" + QByteArray(600, 'x')) << QStringList{"read", "3"} << QByteArray() << 0
        << 0 << 2 << readFrame(3) << "" << error({readFailed, wrongRead("F" + QByteArray(600, 'x'), 601)}) << Files();
    // The same long reply during a backup stops at slot 1. The empty changes show the new folder
    // was never made.
    QTest::newRow("backup, replies of 601 bytes")
        << answering("F" + QByteArray(600, 'x')) << QStringList{"backup", row + "/new"}
        << QByteArray() << 0 << 0 << 2 << readsUpTo(1) << ""
        << error({readFailed, wrongRead("F" + QByteArray(600, 'x'), 601),
                  "Slot 1 could not be backed up; nothing was written to " + row + "/new."})
        << Files();
    // One extra byte 5 ms after a reply of the right length makes it 252 bytes. The quote shows
    // its first 32: "Fabc" and 28 spaces.
    QTest::newRow("read, a reply that goes on after its 251 bytes")
        << SetUp([this] {
               DisplayFaults faults;
               faults.trailer = "x";
               faults.trailerDelayMs = 5;
               rig_->setFaults(faults);
           })
        << QStringList{"read", "3"} << QByteArray() << 0 << 0 << 2 << readFrame(3) << ""
        << error({readFailed, wrongRead("Fabc" + QByteArray(28, ' '), 252)}) << Files();
    // A test reply of 1000 "Z" is quoted as 32 of them, 31 hex pairs with spaces, then the last.
    QTest::newRow("test, a reply of 1000 bytes")
        << answering(QByteArray(1000, 'Z')) << QStringList{"test"} << QByteArray() << 0 << 0 << 2
        << testFrame() << ""
        << error(notRespondingWithReasons() +
                 QStringList{"The display answered \"" + QString(32, QLatin1Char('Z')) + "\" (" +
                             QString("5A ").repeated(31) + "5A) … (1000 bytes) instead of \"O\"."})
        << Files();
    // A 40-character argument is quoted as its first 32 characters, an ellipsis, and the count.
    QTest::newRow("an error text quotes at most 32 characters")
        << SetUp() << QStringList{"read", QString(40, QLatin1Char('9'))} << QByteArray() << 0 << 0
        << 64 << QByteArray() << ""
        << error({"There is no slot \"" + QString(32, QLatin1Char('9')) +
                  "… (40 characters)\": the slots are 1 to 10."}) + kTryHelp
        << Files();

    // --json tells errors of the command line too.
    QTest::newRow("--json, an unknown command")
        << SetUp() << QStringList{"--json", "frobnicate"} << QByteArray() << 0 << 0 << 64
        << QByteArray()
        << R"({"command":"frobnicate","error":"Unknown command \"frobnicate\".\nTry 'lumoractl --help'.","exit":64,"outcome":"usage"})" "\n"
        << error({"Unknown command \"frobnicate\"."}) + kTryHelp << Files();
    QTest::newRow("--json, a text in two words")
        << SetUp() << QStringList{"--json", "write", "1", "a", "b"} << QByteArray() << 0 << 0 << 64
        << QByteArray()
        << R"({"command":"write","error":"write takes no argument \"b\"; put a text with spaces in quotes.\nTry 'lumoractl --help'.","exit":64,"outcome":"usage"})" "\n"
        << error({"write takes no argument \"b\"; put a text with spaces in quotes."}) + kTryHelp
        << Files();

    // No control character reaches the display or the terminal.
    QTest::newRow("write, an escape sequence")
        << SetUp() << QStringList{"write", "1", "a\x1b[2Jb"} << QByteArray() << 0 << 0 << 65
        << QByteArray() << ""
        << error({"The message holds \"\\x1B\" (U+001B) at position 2, which the display cannot "
                  "show."})
        << Files();
    QTest::newRow("write, DEL in a message file")
        << SetUp([row] { writeBytes(row + "/del.msg", "a\x7f" "b\r\n"); })
        << QStringList{"write", "1", "-f", row + "/del.msg"} << QByteArray() << 0 << 0 << 65
        << QByteArray() << ""
        << error({row + "/del.msg holds \"\\x7F\" (U+007F) at position 2, which the display "
                  "cannot show."})
        << Files();
    // The bytes are the UTF-8 form of U+0098. It is refused from standard input as well as from a
    // file.
    QTest::newRow("write, the unassigned U+0098 on standard input")
        << SetUp() << QStringList{"write", "1", "-"} << QByteArray("a\xC2\x98" "b\n") << 0 << 0
        << 65 << QByteArray() << ""
        << error({"Standard input holds \"\\x98\" (U+0098) at position 2, which the display "
                  "cannot show."})
        << Files();
    // A stored control character is printed escaped, and the read still succeeds with 0.
    QTest::newRow("read, a slot holding an escape sequence")
        << SetUp([this] { rig_->setSlot(3, {'F', "a\x1b[2Jb"}); }) << QStringList{"read", "3"}
        << QByteArray() << 0 << 0 << 0 << readFrame(3) << "a\\x1B[2Jb\n"
        << "Message is read successfully!\n" << Files();
    QTest::newRow("an error text quoting an escape sequence")
        << SetUp() << QStringList{"read", "\x1b[2J"} << QByteArray() << 0 << 0 << 64
        << QByteArray() << ""
        << error({"There is no slot \"\\x1B[2J\": the slots are 1 to 10."}) + kTryHelp
        << Files();
    // The backup reads slots 1 to 4 and stops at the one it cannot keep. The new folder is never
    // made.
    QTest::newRow("backup, a slot holding a control character")
        << SetUp([this] { rig_->setSlot(4, {'F', "a\x07" "b"}); })
        << QStringList{"backup", row + "/new"} << QByteArray() << 0 << 0 << 65 << readsUpTo(4)
        << ""
        << error({"Slot 4 holds \"\\x07\" (U+0007) at position 2, which the display cannot "
                  "show.",
                  "Slot 4 could not be backed up; nothing was written to " + row + "/new."})
        << Files();

    // Standard input is read no further than a message can go.
    QTest::newRow("write, 1 MB on standard input")
        << SetUp() << QStringList{"write", "1", "-"} << QByteArray(1'000'000, 'x') << 0 << 0
        << 65 << QByteArray() << ""
        << error({"Standard input is longer than a message can be: at most 752 bytes."})
        << Files();
    // lumoractl must read until end of input. Stopping at the first part would send "in two"
    // alone.
    QTest::newRow("write, standard input from a writer that pauses")
        << inTwoParts("in two", " parts\n") << QStringList{"write", "1", "-"} << QByteArray()
        << 0 << 0 << 0 << writeOf(1, "in two parts") << "" << "Data is sent successfully!\n"
        << Files();

    // A port that does not exist is answered with the ones that do.
    QTest::newRow("--port COM9, --json")
        << SetUp() << QStringList{"--json", "--port", "COM9", "test"} << QByteArray() << 0 << 0
        << 3 << QByteArray()
        << R"({"command":"test","device":"","error":"Selected port is not exist.\nThe ports there are: COM1 ()" +
           display + R"(, free).","exit":3,"outcome":"no-such-port","port":"COM9","ports":[{"description":"","device":")" +
           display + R"(","name":"COM1","number":1,"state":"free"}]})" "\n"
        << error({"Selected port is not exist.",
                  "The ports there are: COM1 (" + display + ", free)."})
        << Files();
    // clang-format on
}

// Each row gets a new empty row folder and its set-up. It then runs lumoractl, optionally sends a
// signal at a given frame, and compares output, status, frames and every change in the folder.
void LumoractlTest::hostileSetUpsEndAsPromised() {
    QFETCH(SetUp, setUp);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, signal);
    QFETCH(int, atFrame);
    QFETCH(int, status);
    QFETCH(QByteArray, sent);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(Files, changes);
    const QString row = path("row");
    // Removing and remaking the folder keeps one row's files out of the next row's comparison.
    QDir(row).removeRecursively();
    QVERIFY(QDir().mkpath(row));
    if (setUp)
        setUp();
    // A QVERIFY inside a set-up lambda returns only from the lambda. This check ends the row
    // instead of running lumoractl on a half-made set-up.
    if (QTest::currentTestFailed())
        return;
    // The snapshot is taken after the set-up, so the changes compared below are lumoractl's alone.
    const Files before = filesIn(row);
    // Frames from the set-up's own backup are dropped, so sent holds only this run's frames.
    rig_->clearReceived();

    qint64 pid = 0;
    started_ = [&pid](QProcess& process) { pid = process.processId(); };
    int frames = 0;
    const QMetaObject::Connection signalling =
        connect(&rig_.display(), &DisplaySimulator::frameHandled, this, [&] {
            // frames is at least 1 when compared, so an atFrame of 0 never sends a signal. pid is
            // checked so no signal can go to an unset process id.
            if (++frames == atFrame && pid > 0)
                ::kill(pid_t(pid), signal);
        });
    const Run run = lumoractl(arguments, input);
    // The handler captures locals by reference, so it is disconnected before they go out of scope.
    disconnect(signalling);

    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
    QCOMPARE(received().toHex(' '), sent.toHex(' '));
    Files changed = changesBetween(before, filesIn(row));
    // Where a row expects kAnyContent, any present entry counts as matching. A missing or deleted
    // entry still fails the comparison.
    for (auto expected = changes.begin(); expected != changes.end(); ++expected) {
        if (expected.value() == kAnyContent && changed.contains(expected.key()) &&
            changed.value(expected.key()) != kGone)
            changed[expected.key()] = kAnyContent;
    }
    QCOMPARE(changed, changes);
}

// The manifest holds no digest per file. restore must still write each text and delete slot 2, and
// it must name no file as changed.
void LumoractlTest::restoreTakesABackupWithoutDigests() {
    // As backups were written before their manifest kept a digest of each file.
    const QString backup = path("without-digests");
    QVERIFY(QDir().mkpath(backup));
    QJsonArray entries;
    QByteArray sent;
    for (int slot = 1; slot <= 10; ++slot) {
        const bool active = slot != 2;
        entries.append(QJsonObject{{"slot", slot}, {"status", active ? "active" : "deleted"}});
        const QByteArray text = "kept " + QByteArray::number(slot);
        writeBytes(backup + QStringLiteral("/slot-%1.msg").arg(slot, 2, 10, QChar('0')),
                   text + "\r\n");
        // Each slot's expected frames are its write. A deleted slot adds its delete right after
        // its write.
        sent += writeOf(slot, text) + (active ? QByteArray() : deleteFrame(slotCode(slot)));
    }
    writeBytes(
        backup + "/lumora-backup.json",
        QJsonDocument(QJsonObject{{"format", "lumora-backup"}, {"version", 1}, {"slots", entries}})
            .toJson());

    const Run run = lumoractl({"--json", "--quiet", "restore", backup});

    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(received().toHex(' '), sent.toHex(' '));
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // With no digests there is nothing to compare against, so the JSON must have no "changed" key.
    QVERIFY(!json.contains("changed"));
    QCOMPARE(json.value("written").toArray().size(), 10);
}

void LumoractlTest::messagesSpeakTheUsersLanguage_data() {
    // Removes the variables that take precedence over LANG and then sets a Russian LANG, the way a
    // Russian desktop would.
    const QStringList russianSystem = {"-LUMORA_LANGUAGE", "-LC_ALL", "-LC_MESSAGES", "-LANGUAGE",
                                       "LANG=ru_RU.UTF-8"};
    const QString noSlotRussian = QStringLiteral(
        "lumoractl: Ячейки «11» нет: ячейки — от 1 до 10.\nСправка: lumoractl --help\n");
    const QString noSlotEnglish =
        error({"There is no slot \"11\": the slots are 1 to 10.", "Try 'lumoractl --help'."});
    // clang-format off
    QTest::addColumn<QStringList>("environment"); // NAME=value sets, -NAME takes away
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // LUMORA_LANGUAGE alone picks the Russian wording for test.
    QTest::newRow("LUMORA_LANGUAGE=ru, the window's words")
        << QStringList{"LUMORA_LANGUAGE=ru"} << QStringList{"test"} << 0 << QString()
        << QStringLiteral("Табло подключено!\n");
    QTest::newRow("a Russian system") << russianSystem << QStringList{"read", "11"} << 64
                                      << QString() << noSlotRussian;
    QTest::newRow("LUMORA_LANGUAGE=en on a Russian system")
        << russianSystem + QStringList{"LUMORA_LANGUAGE=en"} << QStringList{"read", "11"} << 64
        << QString() << noSlotEnglish;
    // A system language with no translation falls back to the English in the code.
    QTest::newRow("a language without a translation")
        << QStringList{"-LUMORA_LANGUAGE", "-LC_ALL", "-LC_MESSAGES", "-LANGUAGE",
                       "LANG=de_DE.UTF-8"} << QStringList{"read", "11"} << 64 << QString()
        << noSlotEnglish;
    // English, the language of the code, wanted before Russian: no Russian, and no Qt words in
    // another language beside it either.
    QTest::newRow("LANGUAGE=en:ru")
        << QStringList{"-LUMORA_LANGUAGE", "-LC_ALL", "-LC_MESSAGES", "LANGUAGE=en:ru",
                       "LANG=en_US.UTF-8"} << QStringList{"read", "11"} << 64 << QString()
        << noSlotEnglish;
    // Qt's words too (the parser's) in Russian, not in the German Qt has.
    QTest::newRow("LANGUAGE=de:ru, German without a translation")
        << QStringList{"-LUMORA_LANGUAGE", "-LC_ALL", "-LC_MESSAGES", "LANGUAGE=de:ru",
                       "LANG=de_DE.UTF-8"} << QStringList{"--port"} << 64 << QString()
        << QStringLiteral("lumoractl: Отсутствует значение после «--port».\n"
                          "Справка: lumoractl --help\n");
    // A script's LC_ALL=C asks for the words as the code has them, whatever LANGUAGE the desktop
    // set.
    QTest::newRow("LC_ALL=C on a Russian desktop")
        << russianSystem + QStringList{"LC_ALL=C", "LANGUAGE=ru_RU:ru"} << QStringList{"read", "11"}
        << 64 << QString() << noSlotEnglish;
    // An unknown LUMORA_LANGUAGE gives English even on a Russian system.
    QTest::newRow("LUMORA_LANGUAGE=xx on a Russian system")
        << russianSystem + QStringList{"LUMORA_LANGUAGE=xx"} << QStringList{"read", "11"} << 64
        << QString() << noSlotEnglish;
    // The Russian names shown in the lists are accepted as arguments, and the composed string is
    // the same in every language.
    QTest::newRow("the lists' names as the Russian window shows them")
        << QStringList{"LUMORA_LANGUAGE=ru"}
        << QStringList{"compose", "--effect", "сдвиг вверх", "--content", "Часы (чч:мм)"} << 0
        << QStringLiteral("^U`Ahh:mm\n") << QString();
    // clang-format on
}

void LumoractlTest::messagesSpeakTheUsersLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    childSetUp_ = [environment](QProcess& process) {
        // lumoractl() has already set LUMORA_PORTS, so edits start from that environment. "-NAME"
        // removes a variable, and "NAME=value" splits at the first '=', so a value may contain
        // '='.
        QProcessEnvironment changed = process.processEnvironment();
        for (const QString& change : environment) {
            if (change.startsWith(QLatin1Char('-')))
                changed.remove(change.mid(1));
            else
                changed.insert(change.section(QLatin1Char('='), 0, 0),
                               change.section(QLatin1Char('='), 1));
        }
        process.setProcessEnvironment(changed);
    };
    const Run run = lumoractl(arguments);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
}

// The object a script reads, its "error" included, and what stands beside it, whatever the
// language of the machine the script runs on.
void LumoractlTest::jsonReadsTheSameInEveryLanguage() {
    const QList<QStringList> commands = {
        {"test"}, {"read", "11"}, {"--port", path("absent"), "test"}, {"compose", "--wait", "x"}};
    for (const QStringList& command : commands) {
        // The English run comes first in each pass. The previous pass left the Russian hook set,
        // so it is cleared here.
        childSetUp_ = nullptr;
        const Run english = lumoractl(QStringList{"--json"} + command);
        childSetUp_ = [](QProcess& process) {
            QProcessEnvironment russian = process.processEnvironment();
            russian.insert("LUMORA_LANGUAGE", "ru");
            process.setProcessEnvironment(russian);
        };
        const Run russian = lumoractl(QStringList{"--json"} + command);
        // The JSON, the standard error and the status must all match between the two languages.
        QCOMPARE(russian.out, english.out);
        QCOMPARE(russian.err, english.err);
        QCOMPARE(russian.status, english.status);
    }
    // The loop leaves the Russian hook set, so it is cleared before the function returns.
    childSetUp_ = nullptr;
}

LUMORA_TEST_MAIN(LumoractlTest)
#include "tst_lumoractl.moc"
