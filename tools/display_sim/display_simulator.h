// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class QSocketNotifier;
class QTemporaryDir;

namespace lumora {

// Ways the simulated display can misbehave, for tests and for trying the program by hand.
struct DisplayFaults {
    // Every reply goes out this many milliseconds late.
    int replyDelayMs = 0;
    // Frames still take effect, but nothing is ever answered.
    bool silent = false;
    // These bytes replace every reply (garbage, "OK", a lower-case "o", ...).
    std::optional<QByteArray> fixedReply;
    // A Read reply lacks its last byte: 250 bytes instead of 251.
    bool shortRead = false;
    // After this many more received bytes the line is hung up; below 0 never.
    int hangUpAfterBytes = -1;
    // After a hang-up the display comes back on a new terminal this many milliseconds later;
    // below 0 it stays away until comeBack() is called.
    int comeBackAfterMs = -1;
    // Replies leave at the pace of a 9600-baud line (960 bytes a second) instead of at once.
    bool paced = false;
};

// Plays the display on a serial line. On a pseudo-terminal it offers a stable path, a
// symbolic link that follows the terminal across a hang-up, so the program can keep the
// same port. It keeps ten message slots and answers the display's five frames:
//   "T"                      -> "O"
//   "I"                      -> no reply; the display goes to normal mode and ignores every
//                               frame until setPcMode(true) (the display's own menu)
//   "R" code                 -> status ("F" active, "D" deleted) and the slot's text padded
//                               to 250 bytes: 251 bytes in all
//   "W" code length text sum -> "O" once stored; "E" when the sum of the text bytes modulo
//                               256 or the length (at most 250) is wrong
//   "D" code                 -> "O"; the slot is marked deleted, its text kept
// A slot code above 9 gets "E". A byte that starts no frame is skipped, and a frame left
// unfinished for half a second is dropped. Every received byte is recorded.
class DisplaySimulator : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kTextLength = 250;

    struct Slot {
        char status = 'F';
        QByteArray text;
    };

    explicit DisplaySimulator(QObject* parent = nullptr);
    ~DisplaySimulator() override;

    // Opens a pseudo-terminal and makes linkPath (default: in a private temporary folder)
    // point to it. False with errorString() when that fails.
    bool start(const QString& linkPath = {});
    // Plays the display on an existing serial device instead, at 9600,N,8,1.
    bool attach(const QString& devicePath);
    QString errorString() const { return error_; }

    // The path to give the program: the stable link, or the attached device.
    QString path() const;
    // The pseudo-terminal the link points to now.
    QString terminalPath() const { return terminalPath_; }

    Slot slot(int code) const;
    void setSlot(int code, const Slot& slot);
    bool pcMode() const { return pcMode_; }
    void setPcMode(bool on) { pcMode_ = on; }
    // The byte that pads a slot's text to 250 bytes in a Read reply (a space by default).
    void setPadding(char padding) { padding_ = padding; }

    void setFaults(const DisplayFaults& faults);
    const DisplayFaults& faults() const { return faults_; }

    // Every byte received since the start (or the last clearReceived), frames back to back.
    QByteArray received() const { return received_; }
    void clearReceived() { received_.clear(); }

    // Slots survive restarts in this file: read now when it exists, rewritten safely after
    // every change.
    bool setStateFile(const QString& file);

    // Closes the line as an unplugged cable would; comeBack() opens a new terminal and
    // points the link at it.
    void hangUp();
    bool comeBack();
    bool isUp() const { return lineFd_ >= 0; }

signals:
    // A complete frame was taken; reply is what goes back (empty for none).
    void frameHandled(const QByteArray& frame, const QByteArray& reply, const QString& note);
    // The slot's status or text changed: written, deleted, or set from outside. Loading a
    // state file changes all ten without it.
    void slotChanged(int code);
    void hungUp();
    void cameBack();

private:
    bool openLine();
    bool openTerminal();
    bool openDevice();
    bool pointLink();
    void closeLine();
    void onReadable();
    void processPending();
    void handleFrame(const QByteArray& frame);
    QByteArray answer(const QByteArray& frame, QString& note);
    void sendReply(const QByteArray& reply);
    void enqueue(const QByteArray& reply);
    void writeOut();
    void saveState() const;

    std::array<Slot, kSlotCount> slots_;
    bool pcMode_ = true;
    char padding_ = ' ';
    DisplayFaults faults_;
    int bytesUntilHangUp_ = -1;
    int lineGeneration_ = 0;

    int lineFd_ = -1;
    int slaveFd_ = -1;
    bool onTerminal_ = false;
    QSocketNotifier* readNotifier_ = nullptr;
    QString terminalPath_;
    QString linkPath_;
    std::unique_ptr<QTemporaryDir> linkDir_;
    QString devicePath_;
    QString stateFile_;
    QString error_;

    QByteArray received_;
    QByteArray pending_;
    QTimer frameTimeout_;
    QByteArray outQueue_;
    QTimer pacer_;
    QElapsedTimer paceClock_;
    qint64 pacedBytesSent_ = 0;
};

} // namespace lumora
