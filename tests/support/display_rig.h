// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_simulator.h"
#include "serial_server.h"

#include <QSerialPort>
#include <QString>
#include <QTcpSocket>

#include <memory>

// How the display's line looks when the program runs its next command.
enum class Line {
    Answers,
    // Every reply is "OK", or a lower-case "o": wrong replies.
    SaysOK,
    SaysSmallO,
    Silent,
    // A Read reply of 250 bytes, one short.
    ShortRead,
    // The port is gone.
    Missing,
    // Another program holds the port.
    Held,
    // The line dies in the middle of the exchange.
    HangsUp,
    // The program is given no port at all; the display is left as it is.
    NoPort,
};

// The simulated display as a test reaches it: on its pseudo-terminal, or behind a serial
// server on 127.0.0.1, which offers it in every run. The network variant of a test
// (LUMORA_TEST_DISPLAY=tcp) reaches it through the server. Either way the program meets the
// same display; only what stands in for a held, a missing or a dying port differs.
class DisplayRig {
public:
    static bool overNetwork();

    ~DisplayRig();
    // Starts a fresh display, offered at linkPath when one is given, and its server. Started
    // again, the server listens where it did before, so that a test's tables may name its
    // address. False with errorString() when that fails.
    bool start(const QString& linkPath = {});
    // Lets go of the port and stops the server and the display.
    void stop();
    QString errorString() const;

    lumora::DisplaySimulator& display() const { return *display_; }
    lumora::DisplaySimulator* operator->() const { return display_.get(); }
    // The port entry that leads to the display the way this run reaches it: the device's
    // path, or the server's address.
    QString port() const;
    // The server's address, whichever way this run reaches the display.
    QString address() const;

    // Makes the line look as `line` says. False when it cannot.
    bool prepare(Line line);

    // Another program holds the port: a serial handle on the device, or another client of
    // the server.
    bool holdElsewhere();
    void release();
    // The port is gone: the device's path is removed, or the server stops listening.
    bool takeAway();
    // Nothing holds the port now, so another program could take it. A server notices a
    // client that left in its own time; this waits up to waitMs for it.
    bool isFree(int waitMs = 5000) const;

    // How many descriptors the display and its server hold now, once the server has let go
    // of a client that left: two for a line that is up (its two ends), two for the server's
    // open line (the device and its lock file).
    int descriptorsHeld() const;

    // The line dies in the middle of the next exchange, once the display took the frame and
    // before it answers; it comes back after comeBackAfterMs (below 0: when the test says).
    // A serial line dies at once. A connection dies late enough not to pass for a server that
    // serves another client, which the exchange's time-out must leave room for.
    void hangUpInNextExchange(int comeBackAfterMs = -1);
    static constexpr int kNetworkHangUpMs = 600;

private:
    std::unique_ptr<lumora::DisplaySimulator> display_;
    std::unique_ptr<lumora::SerialServer> server_;
    quint16 serverPort_ = 0;
    std::unique_ptr<QSerialPort> serialHolder_;
    std::unique_ptr<QTcpSocket> clientHolder_;
};
