// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_faults.h"
#include "display_line.h"
#include "display_slot.h"
#include "fault_injector.h"
#include "frame_answerer.h"
#include "frame_reader.h"
#include "reply_sender.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace lumora {

// Plays the display on a serial line, put together from its parts: the line (DisplayLine),
// the frames cut from what it receives (FrameReader), the display's memory and its answers
// (FrameAnswerer), the faults it plays (FaultInjector) and the replies going out
// (ReplySender); its slots may be kept in a file (slot_file.h). In normal mode, after an "I",
// the display ignores every frame until setPcMode(true) (the display's own menu); in PC mode a
// "W" whose length is above 250 gets "E". Every received byte is recorded.
class DisplaySimulator : public QObject {
    Q_OBJECT
public:
    // The names the simulator's users know these by.
    static constexpr int kSlotCount = lumora::kSlotCount;
    static constexpr int kTextLength = kMaxMessageLength;
    using Slot = DisplaySlot;

    explicit DisplaySimulator(QObject* parent = nullptr);

    // Opens a pseudo-terminal and makes linkPath (default: in a private temporary folder)
    // point to it. False with errorString() when that fails.
    bool start(const QString& linkPath = {});
    // Plays the display on an existing serial device instead, at 9600,N,8,1.
    bool attach(const QString& devicePath);
    QString errorString() const { return error_; }

    // The path to give the program: the stable link, or the attached device.
    QString path() const { return line_.path(); }
    // The pseudo-terminal the link points to now.
    QString terminalPath() const { return line_.terminalPath(); }

    Slot slot(int code) const { return memory_.slot(code); }
    void setSlot(int code, const Slot& slot) { memory_.setSlot(code, slot); }
    bool pcMode() const { return memory_.pcMode(); }
    void setPcMode(bool on) { memory_.setPcMode(on); }
    // The byte that pads a slot's text to 250 bytes in a Read reply (a space by default).
    void setPadding(char padding) { memory_.setPadding(padding); }

    void setFaults(const DisplayFaults& faults);
    const DisplayFaults& faults() const { return faults_.faults(); }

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
    bool isUp() const { return line_.isUp(); }

signals:
    // A complete frame was taken; reply is what goes back (empty for none).
    void frameHandled(const QByteArray& frame, const QByteArray& reply, const QString& note);
    // The slot's status or text changed: written, deleted, or set from outside. Loading a
    // state file changes all ten without it.
    void slotChanged(int code);
    void hungUp();
    void cameBack();

private:
    void onBytes(const QByteArray& bytes);
    void handleFrame(const QByteArray& frame);
    void refuseOversizedWrite(const QByteArray& bytes);
    void send(const QByteArray& reply);
    void closeLine();

    DisplayLine line_;
    FrameReader reader_;
    FrameAnswerer memory_;
    FaultInjector faults_;
    ReplySender sender_{line_};
    QString stateFile_;
    QString error_;
    QByteArray received_;
};

} // namespace lumora
