// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;
class QTemporaryDir;

namespace lumora {

// The simulated display's end of its serial line: a pseudo-terminal offered at a stable path,
// a symbolic link that follows the terminal across a hang-up, so the program can keep the
// same port; or an existing serial device at 9600,N,8,1.
class DisplayLine : public QObject {
    Q_OBJECT
public:
    explicit DisplayLine(QObject* parent = nullptr);
    ~DisplayLine() override;

    // Opens a pseudo-terminal and makes linkPath (default: in a private temporary folder)
    // point to it. False with errorString() when that fails.
    bool openTerminal(const QString& linkPath);
    bool openDevice(const QString& devicePath);
    // Opens the line again after close(): a new terminal, and the link points to it.
    bool reopen();
    void close();
    bool isUp() const { return lineFd_ >= 0; }
    // Counts the openings, so that what was meant for the line before a hang-up can be told
    // from what is meant for the one after it.
    int generation() const { return generation_; }

    // The stable link, or the device.
    QString path() const;
    // The pseudo-terminal the link points to now.
    QString terminalPath() const { return terminalPath_; }
    QString errorString() const { return error_; }

    // As write(2): the number of bytes written, below 0 when none could be.
    qint64 write(const char* data, qint64 size);

signals:
    // Every read that woke the line, whatever it brought.
    void bytesArrived(const QByteArray& bytes);
    // The device went away under the line; lastBytes came just before.
    void broke(const QByteArray& lastBytes);

private:
    bool open();
    bool openPseudoTerminal();
    bool openDeviceFile();
    bool pointLink();
    void onReadable();

    bool onTerminal_ = false;
    int lineFd_ = -1;
    int slaveFd_ = -1;
    int generation_ = 0;
    QSocketNotifier* readNotifier_ = nullptr;
    QString terminalPath_;
    QString linkPath_;
    std::unique_ptr<QTemporaryDir> linkDir_;
    QString devicePath_;
    QString error_;
};

} // namespace lumora
