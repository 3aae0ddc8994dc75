// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/display_link.h"

#include "compose/code_page.h"
#include "link/comm_error.h"
#include "link/display_facts.h"
#include "link/ms_comm.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <limits>
#include <utility>

namespace lumora {
namespace {

// The display answers within a second; the third tick after the send gives up on it.
constexpr qint16 kTicksToWait = 2;

Outcome outcomeOfError(int number) {
    switch (number) {
    case kCommNoSuchPort:
        return Outcome::NoSuchPort;
    case kCommPortInUse:
        return Outcome::PortInUse;
    case kCommAccessDenied:
        return Outcome::AccessDenied;
    default:
        return Outcome::Failed;
    }
}

} // namespace

DisplayLink::DisplayLink(MSComm& comm, PortChoice selectedPort, QObject* parent)
    : QObject(parent), comm_(comm), selectedPort_(std::move(selectedPort)) {
    connect(&comm_, &MSComm::bytesArrived, this, &DisplayLink::wake);
    connect(&comm_, &MSComm::lineLost, this, [this](int number) {
        lostLine_ = number;
        wake();
    });
}

QString DisplayLink::Display_Read(qint16 TextNumber) {
    state_.comm_ok = Outcome::Failed;
    const ExchangeResult result = exchange({readFrame(TextNumber), kReadReplyLength, readQuietMs_});
    if (result.timedOut) {
        if (noReplyNotice_)
            noReplyNotice_();
        state_.comm_ok = Outcome::NoReply;
        return {};
    }
    if (!result.replied) {
        state_.comm_ok = result.outcome;
        return {};
    }
    state_.comm_ok = Outcome::Done;
    return decodeMessage(result.reply);
}

Outcome DisplayLink::Display_Write(qint16 TextNumber, const QString& WrMessage) {
    // The length goes out as one byte; a longer text would be announced with a wrong length.
    if (WrMessage.size() > kMaxMessageLength)
        return Outcome::Failed;
    const ExchangeResult result = exchange({writeFrame(TextNumber, WrMessage), kAcknowledgeLength});
    if (result.timedOut) {
        // Deliberately unlike Display_Delete: a write that got no answer is a plain failure,
        // so Download shows "The display is not responding!" and then its own failure box.
        if (noReplyNotice_)
            noReplyNotice_();
        return Outcome::Failed;
    }
    return result.replied ? (isAcknowledge(result.reply) ? Outcome::Done : Outcome::Failed)
                          : result.outcome;
}

Outcome DisplayLink::Display_Delete(qint16 TextNumber) {
    const ExchangeResult result = exchange({deleteFrame(TextNumber), kAcknowledgeLength});
    if (result.timedOut) {
        // Deliberately unlike Display_Write: NoReply, so Delete shows only "The display is
        // not responding!" and no failure box of its own.
        if (noReplyNotice_)
            noReplyNotice_();
        return Outcome::NoReply;
    }
    return result.replied ? (isAcknowledge(result.reply) ? Outcome::Done : Outcome::Failed)
                          : result.outcome;
}

void DisplayLink::testExchange(const std::function<void(const ExchangeResult&)>& report) {
    ExchangeResult result =
        exchange({testFrame(), kAcknowledgeLength}, [&](ExchangeResult& answered) {
            answered.outcome = isAcknowledge(answered.reply) ? Outcome::Done : Outcome::Failed;
            report(answered);
        });
    if (!result.replied)
        report(result);
}

ExchangeResult DisplayLink::normalModeExchange() {
    return exchange({normalModeFrame(), 0});
}

void DisplayLink::tick() {
    // Between exchanges the count runs on; it stops at its top rather than wrapping round
    // to a negative count that would take hours to pass the time-out again.
    if (state_.Timeout_Count < std::numeric_limits<qint16>::max())
        ++state_.Timeout_Count;
    wake();
}

void DisplayLink::abandon() {
    if (!busy())
        return;
    ++generation_;
    endExchange();
    wake();
}

QString DisplayLink::lastDevice() const {
    const std::optional<SerialDevice> device = comm_.directory().device(comm_.CommPort());
    return device ? device->path : QString();
}

ExchangeResult DisplayLink::exchange(const Request& request,
                                     const std::function<void(ExchangeResult&)>& onReply) {
    ExchangeResult result;
    const quint64 generation = generation_;
    state_.comm_active = 1;
    lostLine_ = 0;
    try {
        const std::optional<qint16> port = selectedPort_();
        if (!port)
            throw makeCommError(kCommInvalidPropertyValue);
        comm_.setCommPort(*port);
        comm_.setSettings(QString::fromLatin1(kLineSettings));
        comm_.setInputLen(0);
        comm_.setPortOpen(true);
        comm_.Output(request.frame);
        if (request.replyLength > 0) {
            state_.Timeout_Count = 0;
            waitForReply(request, result, generation);
        }
    } catch (const CommError& error) {
        result.errorNumber = error.number;
        result.outcome = outcomeOfError(error.number);
    }
    if (generation != generation_) {
        // abandon() has closed the port already; another exchange may even have run since.
        last_ = {Outcome::Abandoned, {}, false, false, 0};
        return last_;
    }
    if (result.replied && onReply)
        onReply(result);
    endExchange();
    last_ = result;
    return result;
}

void DisplayLink::waitForReply(const Request& request, ExchangeResult& result, quint64 generation) {
    QEventLoop loop;
    QEventLoop* const outer = std::exchange(waiting_, &loop);
    emit waitingChanged(true);
    const auto restore = qScopeGuard([&] {
        waiting_ = outer;
        emit waitingChanged(false);
    });
    QTimer quiet;
    quiet.setSingleShot(true);
    bool quietEnded = false;
    connect(&quiet, &QTimer::timeout, &loop, [&] {
        quietEnded = true;
        loop.quit();
    });
    // Each wake looks at the bytes before the time-out. A modal box opened during the wait (the
    // busy box of a second click) holds the wait until it closes, however long the reply has
    // been there by then; the display did answer, and its answer is taken. A reply whose bytes
    // are all there is no longer waited for, only listened to.
    for (;;) {
        if (generation != generation_)
            return;
        if (lostLine_ != 0)
            throw makeCommError(lostLine_);
        const int waiting = comm_.InBufferCount();
        if (waiting >= request.replyLength) {
            if (request.quietMs <= 0 || waiting > request.replyLength || quietEnded) {
                result.reply = comm_.Input();
                result.replied = true;
                return;
            }
            if (!quiet.isActive())
                quiet.start(request.quietMs);
        }
        const bool replyThere = quiet.isActive() || quietEnded;
        if (!replyThere && state_.Timeout_Count > kTicksToWait) {
            result.timedOut = true;
            return;
        }
        // A loop entered while the application quits returns at once; the exchange ends
        // then instead of spinning.
        if (loop.exec() < 0) {
            abandon();
            return;
        }
    }
}

void DisplayLink::endExchange() {
    try {
        comm_.setPortOpen(false);
    } catch (const CommError&) {
        // Closing a port that is going anyway; nothing is left to report.
    }
    state_.comm_active = 0;
}

void DisplayLink::wake() {
    if (waiting_)
        waiting_->quit();
}

} // namespace lumora
