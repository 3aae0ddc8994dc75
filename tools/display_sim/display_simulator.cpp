// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_simulator.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace lumora {
namespace {

// A frame that is still incomplete after this long will never be finished.
constexpr int kFrameTimeoutMs = 500;
// A 9600-baud line with one start and one stop bit carries 960 bytes a second.
constexpr qint64 kLineBytesPerSecond = 960;
constexpr int kPaceTickMs = 5;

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

void setCloseOnExec(int fd) {
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

quint8 byteSum(const QByteArray& bytes) {
    quint8 sum = 0;
    for (char byte : bytes)
        sum = quint8(sum + quint8(byte));
    return sum;
}

} // namespace

DisplaySimulator::DisplaySimulator(QObject* parent) : QObject(parent) {
    frameTimeout_.setSingleShot(true);
    frameTimeout_.setInterval(kFrameTimeoutMs);
    connect(&frameTimeout_, &QTimer::timeout, this, [this] {
        emit frameHandled(pending_, {}, QStringLiteral("dropped: unfinished frame"));
        pending_.clear();
    });
    pacer_.setInterval(kPaceTickMs);
    connect(&pacer_, &QTimer::timeout, this, &DisplaySimulator::writeOut);
}

DisplaySimulator::~DisplaySimulator() {
    closeLine();
    if (onTerminal_ && !linkPath_.isEmpty() && QFileInfo(linkPath_).isSymLink())
        QFile::remove(linkPath_);
}

bool DisplaySimulator::start(const QString& linkPath) {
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
        linkPath_ = QDir::cleanPath(QDir::current().absoluteFilePath(linkPath));
        const QFileInfo existing(linkPath_);
        if (existing.exists() && !existing.isSymLink()) {
            error_ =
                QStringLiteral("%1 exists and is not a link; give another path").arg(linkPath_);
            return false;
        }
    }
    return openLine() && pointLink();
}

bool DisplaySimulator::attach(const QString& devicePath) {
    onTerminal_ = false;
    devicePath_ = devicePath;
    return openLine();
}

QString DisplaySimulator::path() const {
    return onTerminal_ ? linkPath_ : devicePath_;
}

bool DisplaySimulator::openLine() {
    if (!(onTerminal_ ? openTerminal() : openDevice()))
        return false;
    ++lineGeneration_;
    readNotifier_ = new QSocketNotifier(lineFd_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &DisplaySimulator::onReadable);
    return true;
}

bool DisplaySimulator::openTerminal() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        error_ = QStringLiteral("cannot open a pseudo-terminal: %1").arg(qt_error_string(errno));
        return false;
    }
    setCloseOnExec(master);
    char name[128] = {};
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
    lineFd_ = master;
    slaveFd_ = slave;
    return true;
}

bool DisplaySimulator::openDevice() {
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

bool DisplaySimulator::pointLink() {
    // A new link beside the old one, renamed over it, so the path is never missing while
    // the line is up.
    const QByteArray link = QFile::encodeName(linkPath_);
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

void DisplaySimulator::closeLine() {
    delete readNotifier_;
    readNotifier_ = nullptr;
    for (int* fd : {&lineFd_, &slaveFd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    pending_.clear();
    outQueue_.clear();
    frameTimeout_.stop();
    pacer_.stop();
}

void DisplaySimulator::hangUp() {
    if (!isUp())
        return;
    closeLine();
    emit hungUp();
    if (faults_.comeBackAfterMs >= 0)
        QTimer::singleShot(faults_.comeBackAfterMs, this, [this] {
            if (!isUp())
                comeBack();
        });
}

bool DisplaySimulator::comeBack() {
    if (isUp())
        return true;
    if (!openLine() || (onTerminal_ && !pointLink()))
        return false;
    emit cameBack();
    return true;
}

DisplaySimulator::Slot DisplaySimulator::slot(int code) const {
    return slots_.at(std::size_t(code));
}

void DisplaySimulator::setSlot(int code, const Slot& slot) {
    slots_.at(std::size_t(code)) = Slot{slot.status, slot.text.left(kTextLength)};
    saveState();
    emit slotChanged(code);
}

void DisplaySimulator::setFaults(const DisplayFaults& faults) {
    faults_ = faults;
    bytesUntilHangUp_ = faults.hangUpAfterBytes;
}

void DisplaySimulator::onReadable() {
    QByteArray chunk;
    char buffer[512];
    for (;;) {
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
        received_.append(chunk);
        hangUp();
        return;
    }
    received_.append(chunk);
    if (bytesUntilHangUp_ >= 0) {
        bytesUntilHangUp_ -= int(chunk.size());
        if (bytesUntilHangUp_ <= 0) {
            bytesUntilHangUp_ = -1;
            hangUp();
            return;
        }
    }
    pending_.append(chunk);
    processPending();
}

void DisplaySimulator::processPending() {
    while (!pending_.isEmpty()) {
        qsizetype length = 0;
        switch (pending_.at(0)) {
        case 'T':
        case 'I':
            length = 1;
            break;
        case 'R':
        case 'D':
            length = 2;
            break;
        case 'W':
            if (pending_.size() < 3) {
                length = 3;
                break;
            }
            if (quint8(pending_.at(2)) > kTextLength) {
                // The length is wrong, so where the frame ends is unknown: drop all of it.
                const QByteArray frame = pending_;
                pending_.clear();
                frameTimeout_.stop();
                if (pcMode_) {
                    emit frameHandled(frame, "E", QStringLiteral("refused: text too long"));
                    sendReply("E");
                }
                return;
            }
            length = 4 + quint8(pending_.at(2));
            break;
        default:
            emit frameHandled(pending_.left(1), {}, QStringLiteral("skipped: starts no frame"));
            pending_.remove(0, 1);
            continue;
        }
        if (pending_.size() < length) {
            frameTimeout_.start();
            return;
        }
        const QByteArray frame = pending_.left(length);
        pending_.remove(0, length);
        handleFrame(frame);
    }
    frameTimeout_.stop();
}

void DisplaySimulator::handleFrame(const QByteArray& frame) {
    if (!pcMode_) {
        emit frameHandled(frame, {}, QStringLiteral("ignored: normal mode"));
        return;
    }
    QString note;
    QByteArray reply = answer(frame, note);
    if (frame.at(0) != 'I') {
        if (faults_.fixedReply) {
            reply = *faults_.fixedReply;
            note += QStringLiteral(", fixed reply");
        }
        if (faults_.silent) {
            reply.clear();
            note += QStringLiteral(", silent");
        }
    }
    emit frameHandled(frame, reply, note);
    if (!reply.isEmpty())
        sendReply(reply);
}

QByteArray DisplaySimulator::answer(const QByteArray& frame, QString& note) {
    const char command = frame.at(0);
    if (command == 'T') {
        note = QStringLiteral("test");
        return "O";
    }
    if (command == 'I') {
        pcMode_ = false;
        note = QStringLiteral("normal mode until put back into PC mode");
        return {};
    }
    const int code = quint8(frame.at(1));
    if (code >= kSlotCount) {
        note = QStringLiteral("refused: no slot %1").arg(code);
        return "E";
    }
    Slot& target = slots_.at(std::size_t(code));
    if (command == 'R') {
        QByteArray reply = target.status + target.text;
        reply.append(kTextLength + 1 - reply.size(), padding_);
        if (faults_.shortRead)
            reply.chop(1);
        note = QStringLiteral("read slot %1").arg(code);
        return reply;
    }
    if (command == 'D') {
        target.status = 'D';
        saveState();
        emit slotChanged(code);
        note = QStringLiteral("slot %1 marked deleted").arg(code);
        return "O";
    }
    const QByteArray text = frame.mid(3, quint8(frame.at(2)));
    if (byteSum(text) != quint8(frame.back())) {
        note = QStringLiteral("refused: checksum %1, the text sums to %2")
                   .arg(quint8(frame.back()))
                   .arg(byteSum(text));
        return "E";
    }
    target = Slot{'F', text};
    saveState();
    emit slotChanged(code);
    note = QStringLiteral("slot %1 written").arg(code);
    return "O";
}

void DisplaySimulator::sendReply(const QByteArray& reply) {
    if (faults_.replyDelayMs <= 0) {
        enqueue(reply);
        return;
    }
    QTimer::singleShot(faults_.replyDelayMs, this, [this, reply, line = lineGeneration_] {
        if (isUp() && line == lineGeneration_)
            enqueue(reply);
    });
}

void DisplaySimulator::enqueue(const QByteArray& reply) {
    if (outQueue_.isEmpty()) {
        paceClock_.start();
        pacedBytesSent_ = 0;
    }
    outQueue_.append(reply);
    writeOut();
}

void DisplaySimulator::writeOut() {
    if (!isUp()) {
        outQueue_.clear();
        pacer_.stop();
        return;
    }
    qint64 allowed = outQueue_.size();
    if (faults_.paced)
        allowed =
            qMin(allowed, paceClock_.elapsed() * kLineBytesPerSecond / 1000 + 1 - pacedBytesSent_);
    if (allowed > 0) {
        const ssize_t written = ::write(lineFd_, outQueue_.constData(), std::size_t(allowed));
        if (written > 0) {
            outQueue_.remove(0, written);
            pacedBytesSent_ += written;
        }
    }
    if (outQueue_.isEmpty())
        pacer_.stop();
    else if (!pacer_.isActive())
        pacer_.start();
}

bool DisplaySimulator::setStateFile(const QString& file) {
    stateFile_ = file;
    QFile in(file);
    if (!in.exists()) {
        saveState();
        return true;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("cannot read %1: %2").arg(file, in.errorString());
        return false;
    }
    const QJsonArray stored =
        QJsonDocument::fromJson(in.readAll()).object().value("slots").toArray();
    if (stored.size() != kSlotCount) {
        error_ = QStringLiteral("%1 does not hold the display's ten slots").arg(file);
        return false;
    }
    for (int code = 0; code < kSlotCount; ++code) {
        const QJsonObject entry = stored.at(code).toObject();
        const QByteArray status = entry.value("status").toString().toLatin1();
        const QByteArray text = QByteArray::fromHex(entry.value("text").toString().toLatin1());
        if (status.size() != 1 || text.size() > kTextLength) {
            error_ = QStringLiteral("slot %1 in %2 is damaged").arg(code).arg(file);
            return false;
        }
        slots_.at(std::size_t(code)) = Slot{status.at(0), text};
    }
    return true;
}

void DisplaySimulator::saveState() const {
    if (stateFile_.isEmpty())
        return;
    QJsonArray stored;
    for (const Slot& slot : slots_)
        stored.append(QJsonObject{{"status", QString(QLatin1Char(slot.status))},
                                  {"text", QString::fromLatin1(slot.text.toHex())}});
    // Written beside the old file and renamed over it, so a crash never leaves half a file.
    QSaveFile out(stateFile_);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(QJsonDocument(QJsonObject{{"slots", stored}}).toJson()) < 0 || !out.commit())
        qWarning("cannot save the slots to %s: %s", qPrintable(stateFile_),
                 qPrintable(out.errorString()));
}

} // namespace lumora
