// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_simulator.h"

#include "slot_file.h"

#include <QFile>
#include <QTimer>

namespace lumora {

// Wires the parts into one path: bytes from the line go to onBytes and on to the reader, and the
// reader's whole frames reach handleFrame. Oversized writes go to refuseOversizedWrite, and bytes
// the reader drops are reported as handled frames with an empty reply.
DisplaySimulator::DisplaySimulator(QObject* parent) : QObject(parent) {
    connect(&line_, &DisplayLine::bytesArrived, this, &DisplaySimulator::onBytes);
    // The bytes that came with the break are recorded before hanging up, so received() still holds
    // everything up to the break.
    connect(&line_, &DisplayLine::broke, this, [this](const QByteArray& lastBytes) {
        received_.append(lastBytes);
        hangUp();
    });
    connect(&reader_, &FrameReader::frameRead, this, &DisplaySimulator::handleFrame);
    connect(&reader_, &FrameReader::oversizedWrite, this, &DisplaySimulator::refuseOversizedWrite);
    connect(
        &reader_, &FrameReader::dropped, this,
        [this](const QByteArray& bytes, const QString& why) { emit frameHandled(bytes, {}, why); });
    // The whole state file is rewritten before listeners hear of the change, so anyone reading the
    // file on slotChanged already finds the new slot in it.
    connect(&memory_, &FrameAnswerer::slotChanged, this, [this](int code) {
        if (!stateFile_.isEmpty())
            writeSlotFile(stateFile_, memory_.storedSlots());
        emit slotChanged(code);
    });
}

bool DisplaySimulator::start(const QString& linkPath) {
    if (line_.openTerminal(linkPath))
        return true;
    error_ = line_.errorString();
    return false;
}

bool DisplaySimulator::attach(const QString& devicePath) {
    if (line_.openDevice(devicePath))
        return true;
    error_ = line_.errorString();
    return false;
}

void DisplaySimulator::setFaults(const DisplayFaults& faults) {
    faults_.set(faults);
    sender_.setPaced(faults.paced);
}

// A missing file is created from the current slots and counts as success. An existing one replaces
// all ten slots without raising slotChanged. A file that cannot be read leaves the slots as they
// were and puts the reason in errorString().
bool DisplaySimulator::setStateFile(const QString& file) {
    stateFile_ = file;
    if (!QFile::exists(file)) {
        writeSlotFile(file, memory_.storedSlots());
        return true;
    }
    DisplaySlots stored;
    if (!readSlotFile(file, stored, error_))
        return false;
    memory_.restoreSlots(stored);
    return true;
}

// The half-read frame and the unsent replies go with the line, so nothing from before a hang-up is
// parsed or sent on the next connection.
void DisplaySimulator::closeLine() {
    line_.close();
    reader_.clear();
    sender_.clear();
}

// Returns early when already down, so a break and a due hang-up cannot emit hungUp twice. With
// comeBackAfterMs at 0 or more, the line reopens that much later, unless it came back some other
// way in the meantime.
void DisplaySimulator::hangUp() {
    if (!isUp())
        return;
    closeLine();
    emit hungUp();
    if (faults().comeBackAfterMs >= 0)
        QTimer::singleShot(faults().comeBackAfterMs, this, [this] {
            if (!isUp())
                comeBack();
        });
}

bool DisplaySimulator::comeBack() {
    if (isUp())
        return true;
    if (!line_.reopen()) {
        error_ = line_.errorString();
        return false;
    }
    emit cameBack();
    return true;
}

void DisplaySimulator::onBytes(const QByteArray& bytes) {
    received_.append(bytes);
    // The chunk is recorded before the count is checked, so the bytes that trip the hang-up show
    // in received() but never reach the reader. For example, with hangUpAfterBytes 5 and two
    // chunks of 3, the first is parsed and the second hangs up unparsed.
    if (faults_.hangUpDue(bytes.size())) {
        hangUp();
        return;
    }
    reader_.take(bytes);
}

// Outside PC mode every frame, "T" included, is reported and left unanswered. In PC mode the
// memory's answer passes through the fault injector, and the report carries the reply as sent. An
// empty reply sends nothing.
void DisplaySimulator::handleFrame(const QByteArray& frame) {
    if (!pcMode()) {
        emit frameHandled(frame, {}, QStringLiteral("ignored: normal mode"));
        return;
    }
    QString note;
    const QByteArray answer = memory_.answer(frame, note);
    const QByteArray reply = faults_.spoil(frame, answer, note);
    emit frameHandled(frame, reply, note);
    if (!reply.isEmpty())
        send(reply);
}

// This "E" bypasses the fault injector, so silent and fixed-reply faults leave it alone, but
// send() still applies the delay and the trailer.
void DisplaySimulator::refuseOversizedWrite(const QByteArray& bytes) {
    if (!pcMode())
        return;
    emit frameHandled(bytes, "E", QStringLiteral("refused: text too long"));
    send("E");
}

// The trailer leaves as a separate reply, replyDelayMs plus trailerDelayMs after the frame; with a
// delay of 100 and a trailer delay of 50, the trailer goes at 150 ms.
void DisplaySimulator::send(const QByteArray& reply) {
    sender_.send(reply, faults().replyDelayMs);
    if (!faults().trailer.isEmpty())
        sender_.send(faults().trailer, faults().replyDelayMs + faults().trailerDelayMs);
}

} // namespace lumora
