// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/network_line.h"

#include "link/comm_error.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace lumora {
namespace {

// A server that takes one client at a time drops the next one as soon as it has accepted
// it; a display that answers, or a line that dies later, is another matter.
constexpr qint64 kDroppedAtOnceMs = 250;

} // namespace

NetworkLine::NetworkLine(QObject* parent) : QObject(parent) {}

void NetworkLine::makeSocket() {
    if (socket_)
        return;
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        heardFrom_ = true;
        emit bytesArrived();
    });
    connect(socket_, &QTcpSocket::connected, this, [this] {
        if (connecting_)
            connecting_->quit();
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, &NetworkLine::onSocketError);
}

void NetworkLine::open(const NetworkAddress& address, int timeoutMs) {
    close();
    makeSocket();
    const quint64 attempt = ++attempt_;
    heardFrom_ = false;
    socket_->connectToHost(address.host, address.port);
    bool timedOut = false;
    if (socket_->state() != QAbstractSocket::ConnectedState &&
        socket_->state() != QAbstractSocket::UnconnectedState) {
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        bound.start(timeoutMs);
        connecting_ = &loop;
        loop.exec();
        connecting_ = nullptr;
    }
    if (attempt != attempt_)
        throw makeCommError(kCommFailed);
    if (socket_->state() != QAbstractSocket::ConnectedState) {
        const int number = timedOut ? kCommNoSuchPort : commErrorNumber(socket_->error());
        socket_->abort();
        throw makeCommError(number);
    }
    // Frames are small and each must leave at once.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connectedAt_.start();
}

void NetworkLine::close() {
    ++attempt_;
    if (connecting_)
        connecting_->quit();
    if (!socket_)
        return;
    if (socket_->state() == QAbstractSocket::ConnectedState) {
        while (socket_->bytesToWrite() > 0 && socket_->waitForBytesWritten(1000)) {
        }
    }
    socket_->abort();
    connectedAt_.invalidate();
}

bool NetworkLine::isOpen() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

QIODevice& NetworkLine::device() {
    return *socket_;
}

void NetworkLine::flush() {
    socket_->flush();
}

void NetworkLine::onSocketError() {
    if (connecting_) {
        // A name with several addresses is tried address by address; only the last failure
        // ends the connect.
        if (socket_->state() == QAbstractSocket::UnconnectedState)
            connecting_->quit();
        return;
    }
    // Reported once: the clock stops with the first loss.
    if (!connectedAt_.isValid())
        return;
    const bool droppedAtOnce = !heardFrom_ && connectedAt_.elapsed() < kDroppedAtOnceMs;
    socket_->abort();
    connectedAt_.invalidate();
    emit lineLost(droppedAtOnce ? kCommPortInUse : kCommLineLost);
}

} // namespace lumora
