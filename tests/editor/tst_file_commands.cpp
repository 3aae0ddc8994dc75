// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/common_dialog.h"
#include "support/box_watcher.h"
#include "support/file_bytes.h"
#include "support/main_window_fixture.h"
#include "support/ordinary_user.h"
#include "support/test_main.h"
#include "support/user_actions.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace lumora;

namespace {

// What a file dialog showed when it was answered.
struct SeenDialog {
    QString title;
    QString folder;
    QStringList filters;
    QString selectedFilter; // as the dialog shows it
    QString shownFilter;    // in its list of file types
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

SeenDialog seen(const QFileDialog& dialog) {
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    return {dialog.windowTitle(),
            dialog.directory().absolutePath(),
            dialog.nameFilters(),
            dialog.selectedNameFilter(),
            types ? types->currentText() : QStringLiteral("<no list of file types>"),
            dialog.acceptMode()};
}

// Whether a dialog that matches the patterns of its filter case-sensitively, as the desktop's
// own dialogs do, offers a file of that name.
bool offers(const SeenDialog& dialog, const QString& name) {
    const QRegularExpressionMatch inParentheses =
        QRegularExpression(QStringLiteral("\\(([^()]*)\\)$")).match(dialog.filters.value(0));
    for (const QString& pattern : inParentheses.captured(1).split(QLatin1Char(' '))) {
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                .match(name)
                .hasMatch())
            return true;
    }
    return false;
}

// The dialog offers every spelling of ".msg" under the filter's own description.
void expectMessageFiles(const SeenDialog& dialog, const QString& description) {
    QCOMPARE(dialog.filters.size(), 1);
    QCOMPARE(dialog.selectedFilter, description);
    QCOMPARE(dialog.shownFilter, description);
    for (const char* name : {"a.msg", "B.MSG", "c.Msg", "d e.mSG"})
        QVERIFY2(offers(dialog, QLatin1String(name)), name);
    for (const char* name : {"a.txt", "msg", "a.msg.bak"})
        QVERIFY2(!offers(dialog, QLatin1String(name)), name);
}

// Answers the next file dialog on screen as a user would: types the path into its file name
// box and presses Return, or presses Escape for an empty path.
class DialogUser : public QObject {
public:
    explicit DialogUser(QString path) : path_(std::move(path)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &DialogUser::poll);
        timer_.start();
    }
    const QList<SeenDialog>& seenDialogs() const { return seen_; }

private:
    void poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
            return;
        // The dialog keeps the entries a user typed earlier selected unless its name box has
        // the focus, as it has for a user.
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            return;
        }
        dialog->setProperty("answered", true);
        seen_.append(seen(*dialog));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (path_.isEmpty() || !name) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        name->setFocus();
        QTest::keyClicks(name, path_);
        QTest::keyClick(name, Qt::Key_Return);
    }

    QString path_;
    QList<SeenDialog> seen_;
    QTimer timer_;
};

// Plays a disk that fills up: no file of this process can grow past 16 bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old_;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openLoadsTheFirstLineAsOneUndoStep_data();
    void openLoadsTheFirstLineAsOneUndoStep();
    void openCancelledChangesNothing();
    void aFileNamedAtStartUpOpensAsOpenWould_data();
    void aFileNamedAtStartUpOpensAsOpenWould();
    void saveAsWritesTheFieldAndCrLf();
    void saveAsOntoAnExistingFileAsksFirst_data();
    void saveAsOntoAnExistingFileAsksFirst();
    void failedSaveKeepsTheOldFileAndSaysSo_data();
    void failedSaveKeepsTheOldFileAndSaysSo();
    void dialogsStartWhereTheLastFileIsAndSaveAsAddsMsg_data();
    void dialogsStartWhereTheLastFileIsAndSaveAsAddsMsg();

private:
    QLineEdit* field() const { return window_.field(); }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(name); }
    QAction* item(const char* name) const { return window_->findChild<QAction*>(name); }
    QString path(const QString& name) const { return dir_->filePath(name); }
    // A folder in the test's folder that everybody may write to, as a user's own folders are
    // to that user.
    QString makeFolder(const QString& name) const;
    void typeIntoField(const QString& text) const { window_.typeIntoField(text); }
    // The next file dialog is answered with this path, without being shown.
    void answerDialogWith(const QString& path);

    MainWindowFixture window_;
    std::unique_ptr<QTemporaryDir> dir_;
    QList<SeenDialog> dialogs_;
    // The tests' user has a home of their own, with a documents folder, in the test's folder.
    QByteArray realHome_;
    QString home_;
    QString documents_;
};

void FileCommandsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Open to everybody, so that only what a test takes away stops an ordinary user.
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::Permissions(0x7777)));
    home_ = makeFolder(QStringLiteral("home"));
    documents_ = makeFolder(QStringLiteral("home/Documents"));
    realHome_ = qgetenv("HOME");
    qputenv("HOME", home_.toLocal8Bit());
    dialogs_.clear();
    window_.open();
}

void FileCommandsTest::cleanup() {
    window_.close();
    qputenv("HOME", realHome_);
    dir_.reset();
    QVERIFY(!QApplication::activeModalWidget());
}

QString FileCommandsTest::makeFolder(const QString& name) const {
    if (!QDir(dir_->path()).mkpath(name) ||
        !QFile::setPermissions(path(name), QFile::Permissions(0x7777)))
        qFatal("cannot make the folder %s", qPrintable(name));
    return path(name);
}

void FileCommandsTest::answerDialogWith(const QString& path) {
    window_->findChild<CommonDialog1*>("CommonDialog1")
        ->setChooser([this, path](QFileDialog& dialog) {
            dialogs_.append(seen(dialog));
            return path;
        });
}

void FileCommandsTest::openLoadsTheFirstLineAsOneUndoStep_data() {
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("unableToOpen");
    QTest::newRow("first line") << "note.msg" << QByteArray("^A`Ahh:mm, \"x\"\r\nnext\r\n")
                                << "^A`Ahh:mm, \"x\"" << false;
    // A file written elsewhere: the characters a message may not hold are left out.
    QTest::newRow("control characters dropped")
        << "tabs.msg" << QByteArrayLiteral("a\tb\x1b[2Jc\x7f\x98" "d\x00" "e\r\nnext\r\n")
        << "ab[2Jcde" << false;
    QTest::newRow("nothing but control characters empties the field")
        << "controls.msg" << QByteArray("\x01\x1b\r\n") << "" << false;
    QTest::newRow("just CR LF empties the field")
        << "blank.msg" << QByteArray("\r\n") << "" << false;
    QTest::newRow("empty file leaves the field")
        << "empty.msg" << QByteArray() << "before" << false;
    QTest::newRow("no such file") << "missing.msg" << QByteArray() << "before" << true;
    QTest::newRow("a folder") << "folder.msg" << QByteArray() << "before" << true;
    QTest::newRow("no read permission")
        << "locked.msg" << QByteArray("secret\r\n") << "before" << true;
    // clang-format on
}

void FileCommandsTest::openLoadsTheFirstLineAsOneUndoStep() {
    QFETCH(QString, name);
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, loaded);
    QFETCH(bool, unableToOpen);
    if (name == "folder.msg") {
        QVERIFY(QDir(dir_->path()).mkdir(name));
    } else if (name != "missing.msg") {
        writeBytes(path(name), onDisk);
        if (name == "locked.msg")
            QVERIFY(QFile::setPermissions(path(name), QFile::WriteOwner));
    }
    typeIntoField("before");
    const qint16 stepsBefore = window_->undo_count();
    answerDialogWith(path(name));

    BoxWatcher boxes;
    {
        AsOrdinaryUser user;
        QTest::mouseClick(button("cmd_Open"), Qt::LeftButton);
    }
    QCOMPARE(dialogs_.size(), 1);
    QCOMPARE(dialogs_[0].title, QStringLiteral("Open File..."));
    expectMessageFiles(dialogs_[0], QStringLiteral("Messages (*.msg)"));
    QCOMPARE(dialogs_[0].mode, QFileDialog::AcceptOpen);
    QCOMPARE(field()->text(), loaded);

    if (unableToOpen) {
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen()[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen()[0].text, "Unable to open " + path(name) + " !");
        QCOMPARE(boxes.seen()[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QVERIFY(boxes.seen().isEmpty());
    }
    if (loaded == "before") {
        QCOMPARE(window_->undo_count(), stepsBefore);
    } else {
        QCOMPARE(window_->undo_count(), stepsBefore + 1);
        QTest::mouseClick(button("cmd_Undo"), Qt::LeftButton);
        QCOMPARE(field()->text(), QStringLiteral("before"));
    }
}

void FileCommandsTest::aFileNamedAtStartUpOpensAsOpenWould_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("unableToOpen");
    QTest::newRow("first line") << QByteArray("^A \xCF\xF0\xE8\r\nnext\r\n") << "^A При" << false;
    QTest::newRow("empty file") << QByteArray() << "" << false;
    QTest::newRow("no such file") << QByteArray() << "" << true;
    // clang-format on
}

void FileCommandsTest::aFileNamedAtStartUpOpensAsOpenWould() {
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, loaded);
    QFETCH(bool, unableToOpen);
    if (!unableToOpen)
        writeBytes(path("started.msg"), onDisk);
    // As "lumora started.msg" from the file's folder: the name is relative to it.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));

    BoxWatcher boxes;
    window_->openMessageFile(QStringLiteral("started.msg"));
    QVERIFY(QDir::setCurrent(before));

    QCOMPARE(field()->text(), loaded);
    if (unableToOpen) {
        QCOMPARE(boxes.texts(), QStringList{"Unable to open " + path("started.msg") + " !"});
        QCOMPARE(boxes.seen()[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen()[0].icon, QMessageBox::Warning);
    } else {
        QVERIFY(boxes.seen().isEmpty());
    }
    QCOMPARE(window_->undo_count(), loaded.isEmpty() ? 0 : 1);
}

void FileCommandsTest::openCancelledChangesNothing() {
    typeIntoField("kept");
    const qint16 stepsBefore = window_->undo_count();
    answerDialogWith(QString());
    BoxWatcher boxes;
    item("mnuOpen")->trigger();
    QCOMPARE(dialogs_.size(), 1);
    QCOMPARE(field()->text(), QStringLiteral("kept"));
    QCOMPARE(window_->undo_count(), stepsBefore);
    QVERIFY(boxes.seen().isEmpty());
}

void FileCommandsTest::saveAsWritesTheFieldAndCrLf() {
    typeIntoField(" a, \"b\" ^ ` ");
    answerDialogWith(path("new.msg"));
    BoxWatcher boxes;
    QTest::mouseClick(button("cmd_SaveAs"), Qt::LeftButton);

    QCOMPARE(dialogs_.size(), 1);
    QCOMPARE(dialogs_[0].title, QStringLiteral("Save Message As..."));
    QCOMPARE(dialogs_[0].folder, documents_);
    expectMessageFiles(dialogs_[0], QStringLiteral("Message file (*.msg)"));
    QCOMPARE(dialogs_[0].mode, QFileDialog::AcceptSave);
    QCOMPARE(contentOf(path("new.msg")), QByteArray(" a, \"b\" ^ ` \r\n"));
    QVERIFY(boxes.seen().isEmpty());
}

void FileCommandsTest::saveAsOntoAnExistingFileAsksFirst_data() {
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("yes replaces") << "old.msg" << QMessageBox::Yes << QByteArray("new\r\n");
    QTest::newRow("no keeps") << "old.msg" << QMessageBox::No
                              << QByteArray("old message\r\nline two");
    QTest::newRow("hidden file, no keeps")
        << ".old.msg" << QMessageBox::No << QByteArray("old message\r\nline two");
    // clang-format on
}

void FileCommandsTest::saveAsOntoAnExistingFileAsksFirst() {
    QFETCH(QString, name);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QByteArray, after);
    writeBytes(path(name), "old message\r\nline two");
    typeIntoField("new");
    answerDialogWith(path(name));

    BoxWatcher boxes({answer});
    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen()[0].title, QStringLiteral("Replace?"));
    QCOMPARE(boxes.seen()[0].text, path(name) + " already exists!\nDo you want to replace it?");
    QCOMPARE(boxes.seen()[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(contentOf(path(name)), after);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void FileCommandsTest::failedSaveKeepsTheOldFileAndSaysSo_data() {
    // clang-format off
    QTest::addColumn<QString>("obstacle");
    // Root may write into any folder, but not past a full disk; and a read-only file stays
    // even for root.
    QTest::addColumn<bool>("asOrdinaryUser");
    // The system's reason, as the box's second line says it.
    QTest::addColumn<int>("error");
    QTest::newRow("folder not writable") << "folder" << true << EACCES;
    QTest::newRow("read-only file") << "file" << false << EACCES;
    QTest::newRow("disk full") << "disk" << false << EFBIG;
    // clang-format on
}

void FileCommandsTest::failedSaveKeepsTheOldFileAndSaysSo() {
    QFETCH(QString, obstacle);
    QFETCH(bool, asOrdinaryUser);
    QFETCH(int, error);
    const QByteArray old("old\r\n");
    QDir folder(dir_->path());
    QVERIFY(folder.mkdir("messages"));
    QVERIFY(folder.cd("messages"));
    const QString file = folder.filePath("keep.msg");
    writeBytes(file, old);
    if (obstacle == "folder")
        QVERIFY(QFile::setPermissions(folder.path(), QFile::Permissions(0x5555)));
    else if (obstacle == "file")
        QVERIFY(QFile::setPermissions(file, QFile::Permissions(0x4444)));
    typeIntoField(QString(250, QLatin1Char('n')));
    answerDialogWith(file);

    BoxWatcher boxes({QMessageBox::Yes});
    {
        std::optional<AsOrdinaryUser> user;
        if (asOrdinaryUser)
            user.emplace();
        std::optional<FullDisk> fullDisk;
        if (obstacle == "disk")
            fullDisk.emplace();
        QTest::mouseClick(button("cmd_SaveAs"), Qt::LeftButton);
    }
    QVERIFY(QFile::setPermissions(folder.path(), QFile::Permissions(0x7777)));
    QCOMPARE(boxes.texts(),
             QStringList({file + " already exists!\nDo you want to replace it?",
                          "Unable to save " + file + " !\n" + qt_error_string(error)}));
    QCOMPARE(boxes.seen()[1].title, QStringLiteral("Error"));
    QCOMPARE(boxes.seen()[1].icon, QMessageBox::Warning);
    QCOMPARE(contentOf(file), old);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"keep.msg"});
    QCOMPARE(field()->text(), QString(250, QLatin1Char('n')));
}

void FileCommandsTest::dialogsStartWhereTheLastFileIsAndSaveAsAddsMsg_data() {
    // clang-format off
    // Whether the program's own folder is closed to the user, as once installed; in the build
    // tree it is not.
    QTest::addColumn<bool>("installed");
    // What the user did first, step by step: "save FILE" and "open FILE" through the dialogs,
    // "remove FOLDER", "close FOLDER" (to everybody but root). Paths are in the test's folder,
    // where home/Documents is the user's documents folder.
    QTest::addColumn<QStringList>("before");
    // Where Open, then Save As, start.
    QTest::addColumn<QString>("startsIn");
    // Typed into Save As: a name, in the folder it starts in, or a path with a "/", typed in
    // full.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // Whether a file is there already under the name written, so that Save As asks first.
    QTest::addColumn<bool>("replaces");
    QTest::newRow("installed, first save, no extension")
        << true << QStringList() << "home/Documents" << "test1" << "home/Documents/test1.msg"
        << false;
    QTest::newRow("build tree, first save, .msg typed")
        << false << QStringList() << "home/Documents" << "first.msg" << "home/Documents/first.msg"
        << false;
    QTest::newRow("no documents folder, another extension")
        << true << QStringList{"remove home/Documents"} << "home" << "test1.txt" << "home/test1.txt"
        << false;
    QTest::newRow("after a save, capital extension")
        << true << QStringList{"save saved/first.msg"} << "saved" << "second.MSG"
        << "saved/second.MSG" << false;
    QTest::newRow("after an open, no extension, the .msg file is there")
        << true << QStringList{"save saved/first.msg", "open opened/notes"} << "opened" << "notes"
        << "opened/notes.msg" << true;
    QTest::newRow("last file's folder removed, a path typed into another folder")
        << true << QStringList{"save saved/first.msg", "remove saved"} << "home/Documents"
        << "elsewhere/third" << "elsewhere/third.msg" << false;
    QTest::newRow("last file's folder closed to the user")
        << true << QStringList{"save mine/first.msg", "close mine"} << "home/Documents" << "test1"
        << "home/Documents/test1.msg" << false;
    // clang-format on
}

// As a user types names into the dialogs: Open finds what Save As wrote, wherever it went.
void FileCommandsTest::dialogsStartWhereTheLastFileIsAndSaveAsAddsMsg() {
    QFETCH(bool, installed);
    QFETCH(QStringList, before);
    QFETCH(QString, startsIn);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, replaces);
    for (const char* folder : {"saved", "opened", "elsewhere"})
        makeFolder(QLatin1String(folder));
    // A file without extension beside a message file of the same name: Open takes the one
    // typed, Save As the .msg.
    writeBytes(path("opened/notes"), "opened\r\n");
    writeBytes(path("opened/notes.msg"), "old\r\n");
    QVERIFY(QFile::setPermissions(path("opened/notes.msg"), QFile::Permissions(0x6666)));

    const QString programFolder = QCoreApplication::applicationDirPath();
    std::optional<AsOrdinaryUser> user;
    if (installed) {
        user.emplace();
        if (QFileInfo(programFolder).isWritable())
            QSKIP("Only root can play a user to whom the build tree is closed.");
        // The user's home is the test's, not the temporary folder the stand-in is given.
        qputenv("HOME", home_.toLocal8Bit());
    }
    QCOMPARE(QFileInfo(programFolder).isWritable(), !installed);

    BoxWatcher boxes({QMessageBox::Yes});
    for (const QString& step : before) {
        const QString target = path(step.section(QLatin1Char(' '), 1));
        if (step.startsWith("save ")) {
            // The user's own folder, which the user may close.
            QVERIFY(QDir().mkpath(QFileInfo(target).path()));
            window_.activate();
            QTest::mouseClick(button("cmd_Clear"), Qt::LeftButton);
            typeIntoField("first");
            DialogUser saving(target);
            QTest::mouseClick(button("cmd_SaveAs"), Qt::LeftButton);
            QCOMPARE(contentOf(target), QByteArray("first\r\n"));
        } else if (step.startsWith("open ")) {
            DialogUser opening(target);
            QTest::mouseClick(button("cmd_Open"), Qt::LeftButton);
            QCOMPARE(field()->text(), QStringLiteral("opened"));
        } else if (step.startsWith("close ")) {
            QVERIFY(QFile::setPermissions(target, QFile::Permissions()));
        } else {
            QVERIFY(QDir(target).removeRecursively());
        }
    }
    QVERIFY(boxes.seen().isEmpty());

    {
        DialogUser cancelling{QString()};
        QTest::mouseClick(button("cmd_Open"), Qt::LeftButton);
        QCOMPARE(cancelling.seenDialogs().size(), 1);
        QCOMPARE(cancelling.seenDialogs()[0].folder, path(startsIn));
    }

    window_.activate();
    QTest::mouseClick(button("cmd_Clear"), Qt::LeftButton);
    typeIntoField("typed");
    {
        DialogUser saving(typed.contains(QLatin1Char('/')) ? path(typed) : typed);
        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(saving.seenDialogs().size(), 1);
        QCOMPARE(saving.seenDialogs()[0].folder, path(startsIn));
    }
    QCOMPARE(contentOf(path(written)), QByteArray("typed\r\n"));
    QCOMPARE(boxes.texts(), replaces ? QStringList{path(written) + " already exists!\nDo you "
                                                                   "want to replace it?"}
                                     : QStringList());
    QCOMPARE(contentOf(path("opened/notes")), QByteArray("opened\r\n"));

    // Open starts where the message went, and finds it there by its name.
    QTest::mouseClick(button("cmd_Clear"), Qt::LeftButton);
    DialogUser opening(QFileInfo(written).fileName());
    QTest::mouseClick(button("cmd_Open"), Qt::LeftButton);
    QCOMPARE(opening.seenDialogs().size(), 1);
    QCOMPARE(opening.seenDialogs()[0].folder, QFileInfo(path(written)).absolutePath());
    QCOMPARE(field()->text(), QStringLiteral("typed"));
}

LUMORA_TEST_MAIN(FileCommandsTest)
#include "tst_file_commands.moc"
