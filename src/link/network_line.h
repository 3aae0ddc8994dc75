// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/network_address.h"

#include <QElapsedTimer>
#include <QObject>

class QEventLoop;
class QIODevice;
class QTcpSocket;

namespace lumora {

// A serial line offered as a raw TCP port by a serial server or a serial-to-Ethernet
// converter: the bytes are the display's, the line settings are the converter's business.
// Each open is one connection. Connecting waits in the event loop, so the window keeps
// running, and for no longer than the bound it is given.
class NetworkLine : public QObject {
    Q_OBJECT
public:
    explicit NetworkLine(QObject* parent = nullptr);

    // Throws 8002 when the address refuses, names no host, cannot be reached or does not
    // answer within timeoutMs, and a plain failure when close() ended the wait.
    void open(const NetworkAddress& address, int timeoutMs);
    // Ends the connection, or gives up a connect under way. Bytes already written leave first.
    void close();
    bool isOpen() const;
    QIODevice& device();
    // Hands what was written to the system now rather than on the next pass of the event loop.
    void flush();

signals:
    void bytesArrived();
    // The connection died under the open line; it is closed by then, and the signal comes
    // once per open. A server that drops the connection at once, before anything came back,
    // serves another client: 8005. Any other drop is a lost line.
    void lineLost(int number);

private:
    // The socket is made at the first open: most runs of the program never reach a display on
    // the network, and do without the set-up of Qt's network module.
    void makeSocket();
    void onSocketError();

    QTcpSocket* socket_ = nullptr;
    QEventLoop* connecting_ = nullptr;
    // Bumped by every open and close; an open that finds it changed was given up.
    quint64 attempt_ = 0;
    // Runs while the connection is up.
    QElapsedTimer connectedAt_;
    bool heardFrom_ = false;
};

} // namespace lumora
