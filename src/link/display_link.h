// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/protocol.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QEventLoop;

namespace lumora {

class MSComm;

// The state of the exchanges. The link alone writes it; the window and lumoractl read it.
struct LinkState {
    qint16 comm_active = 0;            // 1 while an exchange runs
    qint16 Timeout_Count = 0;          // ticks of Timer1 since the frame went out
    Outcome comm_ok = Outcome::Failed; // the outcome of the last Display_Read
};

// How one exchange ended, in more detail than its outcome code.
struct ExchangeResult {
    Outcome outcome = Outcome::Failed;
    QByteArray reply; // everything read at once, when a reply was read
    bool replied = false;
    bool timedOut = false;
    int errorNumber = 0; // of the serial error that ended the exchange, 0 when none did
};

// One exchange with the display: open the selected port, send one frame, wait for the reply
// while window events keep running, read it, close the port. The wait sleeps in the event loop
// and wakes on arriving bytes, the one-second tick, a lost line or the window closing.
class DisplayLink : public QObject {
    Q_OBJECT
public:
    // The item value of the selected entry of the port list; none when nothing is selected.
    using PortChoice = std::function<std::optional<qint16>()>;

    DisplayLink(MSComm& comm, PortChoice selectedPort, QObject* parent = nullptr);

    // Runs when a read, write or delete got no reply in time, after the port was closed.
    void setNoReplyNotice(std::function<void()> notice) { noReplyNotice_ = std::move(notice); }
    // Above 0, a read reply is taken only once the line has stayed quiet this long after its
    // 251st byte, or at once when a byte more came: so a longer reply is read whole, and
    // shows as longer, however the line spread it out. At 0 (the window's rule) the bytes
    // waiting are taken as soon as there are 251.
    void setReadQuietMs(int quietMs) { readQuietMs_ = quietMs; }

    // The whole reply (status and text), empty unless comm_ok is Done.
    QString Display_Read(qint16 TextNumber);
    Outcome Display_Write(qint16 TextNumber, const QString& WrMessage);
    Outcome Display_Delete(qint16 TextNumber);

    // Sends "T". On a reply, report runs while the port is still open and the link still
    // busy; on every other end it runs after the port was closed.
    void testExchange(const std::function<void(const ExchangeResult&)>& report);
    // Sends "I" and closes the port at once: the display sends nothing back.
    ExchangeResult normalModeExchange();

    // One beat of Timer1.
    void tick();
    // Ends the exchange in progress at once: the port is closed, the link is no longer busy,
    // and the exchange returns Outcome::Abandoned when control comes back to it.
    void abandon();

    bool busy() const { return state_.comm_active != 0; }
    const LinkState& state() const { return state_; }
    // The device of the port the last exchange used, empty when that number names none.
    QString lastDevice() const;
    // How the last exchange ended: whether a reply came and what it was, a time-out, or the
    // serial error. Tells a wrong reply from a failed port where the outcome says Failed.
    const ExchangeResult& lastExchange() const { return last_; }

signals:
    // A wait for the display's reply starts (true) or ends (false).
    void waitingChanged(bool waiting);

private:
    struct Request {
        QByteArray frame;
        int replyLength = 0; // 0: send only
        int quietMs = 0;     // how long the line stays quiet after replyLength bytes
    };

    ExchangeResult exchange(const Request& request,
                            const std::function<void(ExchangeResult&)>& onReply = {});
    void waitForReply(const Request& request, ExchangeResult& result, quint64 generation);
    void endExchange();
    void wake();

    MSComm& comm_;
    LinkState state_;
    PortChoice selectedPort_;
    std::function<void()> noReplyNotice_;
    int readQuietMs_ = 0;
    ExchangeResult last_;
    QEventLoop* waiting_ = nullptr;
    // Bumped by abandon(); an exchange that sees it changed knows it was abandoned, even when
    // another exchange (the exit's Disconnect) ran in between.
    quint64 generation_ = 0;
    int lostLine_ = 0;
};

} // namespace lumora
