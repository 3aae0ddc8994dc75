// SPDX-License-Identifier: GPL-3.0-or-later
// lumoractl as a script runs it: the program itself, against the simulated display on a
// pseudo-terminal, judged by the bytes the display received, what it printed and its exit
// status.
#include "display_simulator.h"
#include "link/outcome_text.h"
#include "support/display_rig.h"
#include "support/file_bytes.h"
#include "support/test_addresses.h"
#include "support/test_main.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <pty.h>
#include <unistd.h>

using namespace lumora;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

const QString kNotResponding = QStringLiteral("The display is not responding!");
const QString kTryHelp = QStringLiteral("Try 'lumoractl --help'.\n");

QString error(const QStringList& lines) {
    return QStringLiteral("lumoractl: ") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// What the simulated display answers to a read of the slot: status, then the text padded.
QByteArray readReply(const DisplaySimulator& display, int code, char padding) {
    const DisplaySimulator::Slot slot = display.slot(code);
    return slot.status + slot.text.leftJustified(DisplaySimulator::kTextLength, padding);
}

// Every byte a message may hold: no control character, and not the unassigned 0x98.
QByteArray everyByteOfAMessage() {
    QByteArray bytes;
    for (int value = 0x20; value < 256; ++value) {
        if (value != 0x7F && value != 0x98)
            bytes.append(char(value));
    }
    return bytes;
}

} // namespace

class LumoractlTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsSendTheirFramesAndPrint_data();
    void commandsSendTheirFramesAndPrint();
    void exitStatusTellsWhatWentWrong_data();
    void exitStatusTellsWhatWentWrong();
    void accessDeniedNamesTheGroupOfTheDevice();
    void readSavesAMessageFile();
    void badInputSendsNothing_data();
    void badInputSendsNothing();
    void backupAndRestoreGiveBackEverySlotByteForByte_data();
    void backupAndRestoreGiveBackEverySlotByteForByte();
    void restoreStopsAtTheFirstSlotNotConfirmed();
    void backupRefusesAFolderHoldingABackupUnlessForced();
    void jsonHoldsWhatThePlainOutputSays();
    void progressShowsOnATerminalOnly();

private:
    QString path(const QString& name) const { return files_.filePath(name); }
    QString displayPath() const { return path(QStringLiteral("display")); }
    Run lumoractl(const QStringList& arguments, const QByteArray& input = {},
                  const QString& ports = {}, const QStringList& prefix = {});
    // Whatever lumoractl sent has reached the display by now.
    QByteArray received() const;

    QTemporaryDir files_;
    // The display, on its pseudo-terminal and, as a display on the network, behind a serial
    // server.
    DisplayRig rig_;
    std::function<void(QProcess&)> childSetUp_;
};

void LumoractlTest::initTestCase() {
    QVERIFY(files_.isValid());
    // The tables name the display's path and its server's address, which stay for every test.
    QVERIFY2(rig_.start(displayPath()), qPrintable(rig_.errorString()));
    writeBytes(path("two-lines.msg"), "from a file\r\nsecond line\r\n");
    writeBytes(path("empty.msg"), "");
    writeBytes(path("long.msg"), QByteArray(251, 'x') + "\r\n");
    QVERIFY(QDir(files_.path()).mkdir("folder.msg"));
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
    for (const char* name : {"slot-01.msg", "slot-02.msg", "slot-03.msg"})
        writeBytes(path("half-backup/") + name, "text\r\n");
    QVERIFY(QDir(files_.path()).mkdir("other-manifest"));
    writeBytes(path("other-manifest/lumora-backup.json"), R"({"format": "photos", "version": 1})");
}

void LumoractlTest::init() {
    // A fresh display for each test, at the same path and address.
    QVERIFY2(rig_.start(displayPath()), qPrintable(rig_.errorString()));
    rig_->setSlot(3, {'F', "abc"});
    rig_->setSlot(0, {'D', "old"});
}

void LumoractlTest::cleanup() {
    childSetUp_ = nullptr;
}

Run LumoractlTest::lumoractl(const QStringList& arguments, const QByteArray& input,
                             const QString& ports, const QStringList& prefix) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMORA_PORTS", ports.isEmpty() ? displayPath() : ports);
    process.setProcessEnvironment(environment);
    if (childSetUp_)
        childSetUp_(process);
    const QString program = QStringLiteral(LUMORACTL_PROGRAM);
    if (prefix.isEmpty())
        process.start(program, arguments);
    else
        process.start(prefix.first(), prefix.mid(1) + QStringList{program} + arguments);
    process.write(input);
    process.closeWriteChannel();
    // The display answers from this process's event loop, so the wait must keep it running.
    QEventLoop loop;
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    Run run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray LumoractlTest::received() const {
    QTest::qWait(50);
    return rig_->received();
}

void LumoractlTest::commandsSendTheirFramesAndPrint_data() {
    const QString display = displayPath();
    const QString absent = path("absent");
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
    QTest::newRow("normal") << QStringList{"normal"} << QByteArray() << display
        << QByteArray("I") << "" << "";
    QTest::newRow("--quiet leaves only the product") << QStringList{"--quiet", "read", "3"}
        << QByteArray() << display << QByteArray("R\x03") << "abc\n" << "";
    QTest::newRow("ports") << QStringList{"ports"} << QByteArray() << display + ":" + absent
        << QByteArray() << "COM1\t" + display + "\tfree\n" << "";
    QTest::newRow("--port COMn as the window numbers it") << QStringList{"--port", "com2", "test"}
        << QByteArray() << absent + ":" + display << QByteArray("T") << ""
        << "The display is connected!\n";
    QTest::newRow("--port a device path") << QStringList{"test", "-p", display} << QByteArray()
        << absent << QByteArray("T") << "" << "The display is connected!\n";
    QTest::newRow("--port a network address")
        << QStringList{"-p", rig_.address(), "write", "3", "abc"} << QByteArray() << absent
        << QByteArray("W\x03\x03" "abc\x26") << "" << "Data is sent successfully!\n";
    QTest::newRow("ports with a network address") << QStringList{"ports"} << QByteArray()
        << rig_.address() << QByteArray() << "COM1\t" + rig_.address() + "\tfree\n"
        << "";
    QTest::newRow("no --port: the first port that opens") << QStringList{"test"} << QByteArray()
        << absent + ":" + display << QByteArray("T") << "" << "The display is connected!\n";
    QTest::newRow("compose by names") << QStringList{"compose", "--effect", "Move Down",
                                                     "--content", "anim-clock-hh-mm-ss",
                                                     "--wait", "5"}
        << QByteArray() << display << QByteArray() << "^L`Ahh:mm:ss^d`Ahh:mm:ss^05\n" << "";
    QTest::newRow("compose a custom text") << QStringList{"compose", "--effect", "MOVE-UP-DOWN",
                                                          "--content", "custom", "--wait", "12",
                                                          "--custom", "Hello"}
        << QByteArray() << display << QByteArray() << "^RHello^12\n" << "";
    QTest::newRow("compose, wait 0") << QStringList{"compose", "--effect", "running",
                                                    "--content", "Date (dd Month)"}
        << QByteArray() << display << QByteArray() << "^A `Bdd `Cmmm\n" << "";
    // clang-format on
}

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

    QTest::newRow("test, silent") << Line::Silent << QStringList{"test"} << QString() << 1
        << error(notRespondingWithReasons());
    QTest::newRow("read, silent") << Line::Silent << QStringList{"read", "3"} << QString() << 1
        << notResponding;
    QTest::newRow("write, silent") << Line::Silent << QStringList{"write", "3", "x"} << QString()
        << 1 << notResponding;
    QTest::newRow("test, answers o") << Line::SaysSmallO << QStringList{"test"} << QString() << 2
        << error(notRespondingWithReasons() +
                 QStringList{"The display answered \"o\" (6F) instead of \"O\"."});
    QTest::newRow("delete, answers OK") << Line::SaysOK << QStringList{"delete", "3"} << QString()
        << 2 << error({"Error! The message is not delete successfully!",
                       "The display answered \"OK\" (4F 4B) instead of \"O\"."});
    QTest::newRow("write, answers OK") << Line::SaysOK << QStringList{"write", "3", "x"}
        << QString() << 2 << error({"Error! Data is not sent successfully!",
                                    "The display answered \"OK\" (4F 4B) instead of \"O\"."});
    QTest::newRow("read, missing port") << Line::Missing
        << QStringList{"-p", "COM1", "read", "3"} << QString()
        << 3 << error({"Selected port is not exist.", "No serial port was found."});
    QTest::newRow("COMn past the last port") << Line::Answers << QStringList{"-p", "COM2", "test"}
        << QString() << 3 << error({"Selected port is not exist.", thePortThere});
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

void LumoractlTest::exitStatusTellsWhatWentWrong() {
    QFETCH(Line, line);
    QFETCH(QStringList, arguments);
    QFETCH(QString, ports);
    QFETCH(int, status);
    QFETCH(QString, err);
    QVERIFY(rig_.prepare(line));

    const Run run = lumoractl(arguments, {}, ports);

    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.status, status);
}

void LumoractlTest::accessDeniedNamesTheGroupOfTheDevice() {
    // Root opens every device, so as root the program runs as the user nobody, to whom the
    // terminal (owned by root) is closed; as anyone else the terminal loses all its rights.
    QStringList asNobody;
    if (::geteuid() == 0)
        asNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    else
        QVERIFY(QFile::setPermissions(rig_->terminalPath(), {}));
    const QString device = rig_->terminalPath();

    const Run run = lumoractl({"--port", device, "test"}, {}, {}, asNobody);

    QCOMPARE(run.err, error(portTroubleText(Outcome::AccessDenied, device)));
    QVERIFY(run.err.contains(QStringLiteral("belongs to the group")));
    QCOMPARE(run.status, 5);
    QCOMPARE(received(), QByteArray());
}

void LumoractlTest::readSavesAMessageFile() {
    rig_->setSlot(3, {'F', "\xCF\xF0\xE8 ok"});
    const QString saved = path("saved.msg");

    const Run run = lumoractl({"read", "3", "-o", saved});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(contentOf(saved), QByteArray("\xCF\xF0\xE8 ok\r\n"));

    // A folder where the file should go: the display was read, but nothing could be saved, and
    // the system's words for why follow on a line of their own.
    const Run refused = lumoractl({"read", "3", "-o", path("folder.msg")});
    const QStringList lines = refused.err.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("lumoractl: Unable to save %1 !").arg(path("folder.msg")));
    QVERIFY(!lines[1].isEmpty());
    QCOMPARE(refused.status, 73);
}

void LumoractlTest::badInputSendsNothing_data() {
    const QString longText(251, QLatin1Char('x'));
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    const auto noSlot = [](const char* slot) {
        return error({QStringLiteral("There is no slot \"%1\": the slots are 1 to 10.").arg(slot)})
               + kTryHelp;
    };
    QTest::newRow("slot 0") << QStringList{"read", "0"} << QByteArray() << 64 << noSlot("0");
    QTest::newRow("slot 11") << QStringList{"write", "11", "abc"} << QByteArray() << 64
        << noSlot("11");
    QTest::newRow("slot x") << QStringList{"delete", "x"} << QByteArray() << 64 << noSlot("x");
    QTest::newRow("slot +3") << QStringList{"delete", "+3"} << QByteArray() << 64 << noSlot("+3");
    QTest::newRow("251 characters") << QStringList{"write", "3", longText} << QByteArray() << 65
        << error({"The message is 251 characters long; a slot holds at most 250."});
    QTest::newRow("a character the code page lacks") << QStringList{"write", "3", "ab✓😀"}
        << QByteArray() << 65
        << error({"The message holds \"✓\" (U+2713) at position 3, which the display "
                  "cannot show."});
    QTest::newRow("one past a pair of surrogates") << QStringList{"write", "3", "😀x"}
        << QByteArray() << 65
        << error({"The message holds \"😀\" (U+1F600) at position 1, which the display "
                  "cannot show."});
    QTest::newRow("an empty text") << QStringList{"write", "3", ""} << QByteArray() << 65
        << error({"The message is empty."});
    QTest::newRow("two lines on standard input") << QStringList{"write", "3", "-"}
        << QByteArray("one\ntwo\n") << 65
        << error({"Standard input holds a line break at position 4; a message is one line."});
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
    QTest::newRow("a text and a file")
        << QStringList{"write", "3", "abc", "-f", path("two-lines.msg")}
        << QByteArray() << 64 << error({"write wants one of TEXT, -f FILE or -."}) + kTryHelp;
    QTest::newRow("a text in two words") << QStringList{"write", "3", "two", "words"}
        << QByteArray() << 64
        << error({"write takes no argument \"words\"; put a text with spaces in quotes."})
           + kTryHelp;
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
    QTest::newRow("wait 100") << QStringList{"compose", "--effect", "static", "--content",
                                             "custom", "--wait", "100"}
        << QByteArray() << 64
        << error({"--wait wants a number from 0 to 99, not \"100\"."}) + kTryHelp;
    QTest::newRow("custom text over 8 but not running")
        << QStringList{"compose", "--effect", "static", "--content", "custom",
                       "--custom", "123456789"}
        << QByteArray() << 65
        << error({"The custom text is longer than 8 symbols! "
                  "Only Running text effect is available."});
    // clang-format on
}

void LumoractlTest::badInputSendsNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, err);

    const Run run = lumoractl(arguments, input);

    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
    QCOMPARE(received(), QByteArray());
    QCOMPARE(rig_->slot(3).text, QByteArray("abc"));
}

void LumoractlTest::backupAndRestoreGiveBackEverySlotByteForByte_data() {
    QTest::addColumn<char>("padding");
    QTest::newRow("padded with spaces") << ' ';
    QTest::newRow("padded with NUL bytes") << '\0';
}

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
    QDir(backup).removeRecursively();

    const Run saved = lumoractl({"backup", backup});
    QCOMPARE(saved.err, "Backed up 10 slots into " + backup + ": 7 active, 3 deleted.\n");
    QCOMPARE(saved.status, 0);

    DisplaySimulator fresh;
    QVERIFY(fresh.start(path("fresh")));
    fresh.setPadding(padding);
    for (int code = 0; code < DisplaySimulator::kSlotCount; ++code)
        fresh.setSlot(code, {'D', "something else entirely"});
    const Run restored = lumoractl({"restore", backup}, {}, fresh.path());
    QCOMPARE(restored.status, 0);
    QVERIFY(restored.err.endsWith(
        "Slot 10 written and marked as deleted.\nRestored 10 slots from " + backup + ".\n"));

    for (int code = 0; code < DisplaySimulator::kSlotCount; ++code) {
        QCOMPARE(fresh.slot(code).status, rig_->slot(code).status);
        QCOMPARE(readReply(fresh, code, padding).toHex(),
                 readReply(rig_.display(), code, padding).toHex());
    }
    // A backup of the restored display holds the very same files.
    const QString again = path("again");
    QDir(again).removeRecursively();
    QCOMPARE(lumoractl({"backup", again}, {}, fresh.path()).status, 0);
    for (const QString& name : QDir(backup).entryList(QDir::Files))
        QCOMPARE(contentOf(again + "/" + name), contentOf(backup + "/" + name));
    QCOMPARE(QDir(again).entryList(QDir::Files), QDir(backup).entryList(QDir::Files));
}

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
    QCOMPARE(frames, 5);
}

void LumoractlTest::backupRefusesAFolderHoldingABackupUnlessForced() {
    const QString backup = path("twice");
    QDir(backup).removeRecursively();
    QCOMPARE(lumoractl({"backup", backup}).status, 0);
    const QByteArray before = contentOf(backup + "/slot-03.msg");
    rig_->setSlot(3, {'F', "changed"});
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
    QVERIFY(contentOf(backup + "/slot-03.msg").startsWith("changed "));
}

void LumoractlTest::jsonHoldsWhatThePlainOutputSays() {
    const QString backup = path("json-backup");
    QDir(backup).removeRecursively();
    // COM1 the display, COM3 a port held by another program.
    DisplaySimulator held;
    QVERIFY(held.start(path("held")));
    QSerialPort holder(held.path());
    QVERIFY(holder.open(QIODevice::ReadWrite));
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
        QCOMPARE(json.out.count(QLatin1Char('\n')), 1);
        QCOMPARE(json.status, plain.status);
        QCOMPARE(object.value("exit").toInt(), plain.status);
        QCOMPARE(object.value("command").toString(), command.first());
        QCOMPARE(json.err, plain.err);
        if (plain.status != 0)
            QCOMPARE("lumoractl: " + object.value("error").toString() + "\n", plain.err);
        if (command.first() == "ports") {
            QStringList lines;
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
    const Run json = lumoractl({"--json", "--quiet", "backup", backup, "--force"});
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(json.err, QString());
    QCOMPARE(plain.err, QStringLiteral("Backed up 10 slots into %1: %2 active, %3 deleted.\n")
                            .arg(backup)
                            .arg(object.value("active").toInt())
                            .arg(object.value("deleted").toInt()));
    QCOMPARE(object.value("slots").toArray().size(), 10);
    QCOMPARE(object.value("slots").toArray().at(9)["status"].toString(), QStringLiteral("deleted"));
    QCOMPARE(object.value("outcome").toString(), QStringLiteral("done"));
}

void LumoractlTest::progressShowsOnATerminalOnly() {
    int controller = -1;
    int terminal = -1;
    QVERIFY(::openpty(&controller, &terminal, nullptr, nullptr, nullptr) == 0);
    childSetUp_ = [terminal](QProcess& process) {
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

LUMORA_TEST_MAIN(LumoractlTest)
#include "tst_lumoractl.moc"
