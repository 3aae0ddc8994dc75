// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace lumora {
namespace {

// cfmakeraw turns off echo and every translation, then both directions are set to 9600 baud.
// CLOCAL ignores the modem control lines and CREAD turns the receiver on. On failure the error
// text is filled in and false is returned.
bool makeRaw(int fd, QString& error) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) {
        error = QStringLiteral("cannot read the line settings: %1").arg(qt_error_string(errno));
        return false;
    }
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    settings.c_cflag |= CLOCAL | CREAD;
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        error = QStringLiteral("cannot set the line: %1").arg(qt_error_string(errno));
        return false;
    }
    return true;
}

// Keeps descriptors from being inherited by programs this process starts.
void setCloseOnExec(int fd) {
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

} // namespace

DisplayLine::DisplayLine(QObject* parent) : QObject(parent) {}

DisplayLine::~DisplayLine() {
    close();
    // The link is removed only for a terminal line, and only while that path is still a symbolic
    // link, so a file put there by someone else stays. A temporary folder goes with linkDir_.
    if (onTerminal_ && !linkPath_.isEmpty() && QFileInfo(linkPath_).isSymLink())
        QFile::remove(linkPath_);
}

bool DisplayLine::openTerminal(const QString& linkPath) {
    // Set first, so that path() and reopen() follow the terminal route even when this call fails.
    onTerminal_ = true;
    if (linkPath.isEmpty()) {
        linkDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                   QStringLiteral("/lumora-display-XXXXXX"));
        if (!linkDir_->isValid()) {
            error_ = QStringLiteral("cannot make a folder for the link: %1")
                         .arg(linkDir_->errorString());
            return false;
        }
        linkPath_ = linkDir_->filePath(QStringLiteral("display"));
    } else {
        // A relative path is taken from the current folder. An existing path that is not a link is
        // refused rather than replaced.
        linkPath_ = QDir::cleanPath(QDir::current().absoluteFilePath(linkPath));
        const QFileInfo existing(linkPath_);
        if (existing.exists() && !existing.isSymLink()) {
            error_ =
                QStringLiteral("%1 exists and is not a link; give another path").arg(linkPath_);
            return false;
        }
    }
    return open() && pointLink();
}

bool DisplayLine::openDevice(const QString& devicePath) {
    onTerminal_ = false;
    devicePath_ = devicePath;
    return open();
}

bool DisplayLine::reopen() {
    // A device is opened at its same path; only a terminal needs its link pointed at the new
    // terminal.
    return open() && (!onTerminal_ || pointLink());
}

QString DisplayLine::path() const {
    return onTerminal_ ? linkPath_ : devicePath_;
}

bool DisplayLine::open() {
    if (!(onTerminal_ ? openPseudoTerminal() : openDeviceFile()))
        return false;
    // Counted only after a successful open. Each open makes a new read notifier on the new
    // descriptor; close() deletes the old one.
    ++generation_;
    readNotifier_ = new QSocketNotifier(lineFd_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &DisplayLine::onReadable);
    return true;
}

bool DisplayLine::openPseudoTerminal() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        error_ = QStringLiteral("cannot open a pseudo-terminal: %1").arg(qt_error_string(errno));
        return false;
    }
    setCloseOnExec(master);
    char name[128] = {};
    // A new pseudo-terminal must be granted and unlocked before its terminal end can be opened,
    // and ptsname_r gives that end's path.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, name, sizeof name) != 0) {
        error_ =
            QStringLiteral("cannot prepare the pseudo-terminal: %1").arg(qt_error_string(errno));
        ::close(master);
        return false;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    terminalPath_ = QString::fromLocal8Bit(name);
    // Holding the terminal's own end open keeps the line up while the program has it closed;
    // otherwise every read here would report a hang-up between two of its exchanges.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) {
        error_ = QStringLiteral("cannot open %1: %2").arg(terminalPath_, qt_error_string(errno));
        ::close(master);
        return false;
    }
    // Raw, so that nothing the program sends is echoed back or changed on the way.
    if (!makeRaw(slave, error_)) {
        ::close(slave);
        ::close(master);
        return false;
    }
    // The descriptors are stored only once every step has succeeded; each failure above closes
    // what it had opened.
    lineFd_ = master;
    slaveFd_ = slave;
    return true;
}

bool DisplayLine::openDeviceFile() {
    const QByteArray name = QFile::encodeName(devicePath_);
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = QStringLiteral("cannot open %1: %2").arg(devicePath_, qt_error_string(errno));
        return false;
    }
    if (!makeRaw(fd, error_)) {
        ::close(fd);
        return false;
    }
    lineFd_ = fd;
    return true;
}

bool DisplayLine::pointLink() {
    // A new link beside the old one, renamed over it, so the path is never missing while
    // the line is up.
    const QByteArray link = QFile::encodeName(linkPath_);
    // Any ".new" left over from before is removed first, since symlink refuses an existing name.
    // rename then replaces the old link in one step.
    const QByteArray fresh = link + ".new";
    ::unlink(fresh.constData());
    if (::symlink(QFile::encodeName(terminalPath_).constData(), fresh.constData()) != 0 ||
        ::rename(fresh.constData(), link.constData()) != 0) {
        error_ =
            QStringLiteral("cannot make the link %1: %2").arg(linkPath_, qt_error_string(errno));
        ::unlink(fresh.constData());
        return false;
    }
    return true;
}

void DisplayLine::close() {
    // The notifier goes before the descriptors, so it never fires on a closed one. Both
    // descriptors end at -1, which makes isUp() false, and a second call closes nothing.
    delete readNotifier_;
    readNotifier_ = nullptr;
    for (int* fd : {&lineFd_, &slaveFd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

qint64 DisplayLine::write(const char* data, qint64 size) {
    // Passes straight to write(2). After close() the descriptor is -1, so the call fails and
    // returns below 0.
    return ::write(lineFd_, data, std::size_t(size));
}

void DisplayLine::onReadable() {
    QByteArray chunk;
    char buffer[512];
    for (;;) {
        // Drains everything readable in 512-byte reads: it retries on EINTR and stops on EAGAIN.
        // With nothing read, bytesArrived carries an empty chunk.
        const ssize_t count = ::read(lineFd_, buffer, sizeof buffer);
        if (count > 0) {
            chunk.append(buffer, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN)
            break;
        // End of file or a real error: the device went away under us.
        emit broke(chunk);
        return;
    }
    emit bytesArrived(chunk);
}

} // namespace lumora
