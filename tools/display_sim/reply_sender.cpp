// SPDX-License-Identifier: GPL-3.0-or-later
#include "reply_sender.h"

#include "display_line.h"

namespace lumora {
namespace {

// A 9600-baud line with one start and one stop bit carries 960 bytes a second.
constexpr qint64 kLineBytesPerSecond = 960;
constexpr int kPaceTickMs = 5;

} // namespace

ReplySender::ReplySender(DisplayLine& line, QObject* parent) : QObject(parent), line_(line) {
    pacer_.setInterval(kPaceTickMs);
    connect(&pacer_, &QTimer::timeout, this, &ReplySender::writeOut);
}

// A late reply remembers the line's generation. If the line hung up and came back before the delay
// ran out, the reply is dropped rather than sent on the new connection.
void ReplySender::send(const QByteArray& reply, int delayMs) {
    if (delayMs <= 0) {
        enqueue(reply);
        return;
    }
    QTimer::singleShot(delayMs, this, [this, reply, line = line_.generation()] {
        if (line_.isUp() && line == line_.generation())
            enqueue(reply);
    });
}

void ReplySender::clear() {
    queue_.clear();
    pacer_.stop();
}

// An empty queue restarts the pace clock, so pacing counts from the start of this burst and not
// across an idle gap.
void ReplySender::enqueue(const QByteArray& reply) {
    if (queue_.isEmpty()) {
        paceClock_.start();
        pacedBytesSent_ = 0;
    }
    queue_.append(reply);
    writeOut();
}

// When paced, the bytes allowed are what 960 bytes a second could carry since the clock started,
// plus one, minus what was already sent: after 50 ms that is 48 + 1 minus sent. The 5 ms pacer
// keeps calling back until the queue is empty.
void ReplySender::writeOut() {
    if (!line_.isUp()) {
        clear();
        return;
    }
    qint64 allowed = queue_.size();
    if (paced_)
        allowed =
            qMin(allowed, paceClock_.elapsed() * kLineBytesPerSecond / 1000 + 1 - pacedBytesSent_);
    if (allowed > 0) {
        // A partial write leaves the rest queued for the next tick.
        const qint64 written = line_.write(queue_.constData(), allowed);
        if (written > 0) {
            queue_.remove(0, written);
            pacedBytesSent_ += written;
        }
    }
    if (queue_.isEmpty())
        pacer_.stop();
    else if (!pacer_.isActive())
        pacer_.start();
}

} // namespace lumora
