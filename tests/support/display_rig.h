// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_simulator.h"
#include "serial_server.h"

#include <QSerialPort>
#include <QString>
#include <QTcpSocket>

#include <memory>

// The simulated display as a test reaches it: on its pseudo-terminal, or, in the network
// variant of a test (LUMORA_TEST_DISPLAY=tcp), behind a serial server on 127.0.0.1. Either
// way the program meets the same display; only what stands in for a held, a missing or a
// dying port differs.
class DisplayRig {
public:
    static bool overNetwork();

    ~DisplayRig();
    // Starts the display (and its server). False with errorString() when that fails.
    bool start();
    // Lets go of the port and stops the server and the display.
    void stop();
    QString errorString() const;

    lumora::DisplaySimulator& display() const { return *display_; }
    lumora::DisplaySimulator* operator->() const { return display_.get(); }
    // The port entry that leads to the display: the device's path, or the server's address.
    QString port() const;

    // Another program holds the port: a serial handle on the device, or another client of
    // the server.
    bool holdElsewhere();
    void release();
    // The port is gone: the device's path is removed, or the server stops listening.
    void takeAway();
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
    std::unique_ptr<QSerialPort> serialHolder_;
    std::unique_ptr<QTcpSocket> clientHolder_;
};
