// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/message_file.h"
#include "support/file_bytes.h"
#include "support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;

namespace {

// The most characters ReadFile is asked to return; the rows of 250 and more characters, and the
// huge-file test, depend on this value.
constexpr qsizetype kFieldLimit = 250;

// Bytes this process has read from files so far.
qint64 bytesReadByProcess() {
    // Linux exposes the process's I/O counters here; when the file cannot be opened or has no
    // rchar line, -1 is returned, and the huge-file test skips on that.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        // mid(6) skips the six characters of "rchar:" before the number is parsed.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

// Each test gets a new temporary directory in init; replacing the unique_ptr destroys the previous
// QTemporaryDir, which removes that directory and its files.
class MessageFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void writeThenReadGivesTheTextBack_data();
    void writeThenReadGivesTheTextBack();
    void readTakesTheFirstLine_data();
    void readTakesTheFirstLine();
    void readOfAHugeFileStopsAtWhatTheFieldHolds();
    void readFailsWhenThereIsNothingToRead_data();
    void readFailsWhenThereIsNothingToRead();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void MessageFileTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Open to everybody, so that only what a test takes away stops an ordinary user.
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::Permissions(0x7777)));
}

// onDisk is the exact content expected after writing: the text unchanged, with no quoting or
// trimming, followed by CR LF. Empty text still writes a line end, and the 250-character row shows
// its last character stored as a single byte.
void MessageFileTest::writeThenReadGivesTheTextBack_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("commas") << "^D`1 `G-xx,x`2 C, then" << QByteArray("^D`1 `G-xx,x`2 C, then\r\n");
    QTest::newRow("double quotes") << "say \"hi\"" << QByteArray("say \"hi\"\r\n");
    QTest::newRow("carets and graves") << "^A`Ahh:mm^99`" << QByteArray("^A`Ahh:mm^99`\r\n");
    QTest::newRow("spaces at both ends") << "  padded  " << QByteArray("  padded  \r\n");
    QTest::newRow("cyrillic") << QStringLiteral("Привет, Ёё №1")
                              << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xB8 \xB9"
                                            "1\r\n");
    QTest::newRow("empty") << "" << QByteArray("\r\n");
    QTest::newRow("250 characters") << QString(249, QLatin1Char('x')) + QStringLiteral("Я")
                                    << QByteArray(249, 'x') + "\xDF\r\n";
    // clang-format on
}

void MessageFileTest::writeThenReadGivesTheTextBack() {
    QFETCH(QString, text);
    QFETCH(QByteArray, onDisk);
    const QString file = path("message.msg");
    // The file already holds a longer, two-line message, so the comparison shows that WriteFile
    // replaces the whole content rather than writing over its start.
    writeBytes(file, "an older and longer message\r\nwith a second line\r\n");

    QVERIFY(WriteFile(file, text).written);
    QCOMPARE(contentOf(file), onDisk);
    const MessageRead read = ReadFile(file, kFieldLimit);
    QCOMPARE(read.status, ReadStatus::Message);
    QCOMPARE(read.text, text);
    // Only the message file may remain in the directory after the write and the read.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"message.msg"});
}

// The first line ends at the first CR, LF or CR LF; in "LF before CR LF" the lone LF ends it,
// giving "a". Lines over 250 characters are cut to 250, and a line end just after them adds
// nothing.
void MessageFileTest::readTakesTheFirstLine_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("several lines")
        << QByteArray("first, \"one\"\r\nsecond\r\n") << ReadStatus::Message << "first, \"one\"";
    QTest::newRow("no line end") << QByteArray(" whole file ") << ReadStatus::Message
                                 << " whole file ";
    QTest::newRow("lone LF") << QByteArray("written on linux\nsecond\n") << ReadStatus::Message
                             << "written on linux";
    QTest::newRow("lone CR") << QByteArray("old style\rsecond\r") << ReadStatus::Message
                             << "old style";
    QTest::newRow("LF before CR LF") << QByteArray("a\nb\r\n") << ReadStatus::Message << "a";
    QTest::newRow("empty first line") << QByteArray("\r\nsecond") << ReadStatus::Message << "";
    QTest::newRow("first line over 250") << QByteArray(300, 'y') + "\r\nsecond"
                                         << ReadStatus::Message << QString(250, QLatin1Char('y'));
    QTest::newRow("line end right after 250")
        << QByteArray(250, 'z') + "\r\n"
        << ReadStatus::Message << QString(250, QLatin1Char('z'));
    QTest::newRow("cyrillic") << QByteArray("\xC4\xE0!\r\n") << ReadStatus::Message
                              << QStringLiteral("Да!");
    // A file with no bytes reads as Empty, while an empty first line followed by more text still
    // reads as Message with "".
    QTest::newRow("empty file") << QByteArray() << ReadStatus::Empty << "";
    // clang-format on
}

void MessageFileTest::readTakesTheFirstLine() {
    QFETCH(QByteArray, onDisk);
    QFETCH(ReadStatus, status);
    QFETCH(QString, text);
    const QString file = path("in.msg");
    writeBytes(file, onDisk);

    const MessageRead read = ReadFile(file, kFieldLimit);
    QCOMPARE(read.status, status);
    QCOMPARE(read.text, text);
}

void MessageFileTest::readOfAHugeFileStopsAtWhatTheFieldHolds() {
    const QString file = path("huge.msg");
    {
        // Sparse: a gigabyte without a line end that takes no room on disk.
        QFile huge(file);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // qint64(1) << 30 is 1,073,741,824 bytes of NULs with no line end; the cast keeps the
        // shift from overflowing an int.
        QVERIFY(huge.resize(qint64(1) << 30));
    }
    const qint64 before = bytesReadByProcess();
    if (before < 0)
        QSKIP("this system does not count the bytes a process reads (/proc/self/io)");
    // The read must return 250 NUL characters after reading less than 1024 bytes, so ReadFile
    // stops at the limit rather than reading on in search of a line end.
    const MessageRead read = ReadFile(file, kFieldLimit);
    const qint64 readForIt = bytesReadByProcess() - before;

    QCOMPARE(read.status, ReadStatus::Message);
    QCOMPARE(read.text, QString(kFieldLimit, QChar(0)));
    // What is counted also holds the first look at the process's own figures.
    QVERIFY2(readForIt < 1024, qPrintable(QString::number(readForIt)));
}

void MessageFileTest::readFailsWhenThereIsNothingToRead_data() {
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QFile::Permissions>("permissions");
    QTest::newRow("no such file") << "missing.msg" << QFile::Permissions();
    // Only the owner's write bit is set, so the file can be created and written but not read; the
    // other rows pass no permissions and ignore that column.
    QTest::newRow("no read permission") << "locked.msg" << QFile::Permissions(QFile::WriteOwner);
    QTest::newRow("a folder") << "folder.msg" << QFile::Permissions();
    QTest::newRow("a device") << "device.msg" << QFile::Permissions();
    // clang-format on
}

void MessageFileTest::readFailsWhenThereIsNothingToRead() {
    QFETCH(QString, name);
    QFETCH(QFile::Permissions, permissions);
    // Each case builds its own obstacle; "missing.msg" needs none because the file is never
    // created.
    if (name == "locked.msg") {
        writeBytes(path(name), "secret\r\n");
        QVERIFY(QFile::setPermissions(path(name), permissions));
    } else if (name == "folder.msg") {
        QVERIFY(QDir(dir_->path()).mkdir(name));
    } else if (name == "device.msg") {
        // It would read as 250 NUL characters.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path(name)));
    }

    // The read below runs while this object is alive.
    AsOrdinaryUser user;
    const MessageRead read = ReadFile(path(name), kFieldLimit);
    QCOMPARE(read.status, ReadStatus::Failed);
    QCOMPARE(read.text, QString());
}

QTEST_GUILESS_MAIN(MessageFileTest)
#include "tst_message_file.moc"
