// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_server.h"

#include "link/device_node.h"

#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

#include <poll.h>

namespace lumora {
namespace {

// What the server holds on its way to either side at most: a few of the display's longest
// frames and replies.
constexpr qint64 kQueuedBytes = 4096;

} // namespace

SerialServer::SerialServer(QString linePath, QObject* parent)
    : QObject(parent), linePath_(std::move(linePath)), server_(new QTcpServer(this)),
      line_(new QSerialPort(this)) {
    connect(server_, &QTcpServer::newConnection, this, &SerialServer::onNewConnection);
    connect(line_, &QSerialPort::readyRead, this, &SerialServer::passToClient);
    connect(line_, &QSerialPort::bytesWritten, this, &SerialServer::passToLine);
    connect(line_, &QSerialPort::errorOccurred, this, &SerialServer::onLineError);
}

SerialServer::~SerialServer() {
    close();
}

bool SerialServer::listen(quint16 port) {
    if (!server_->listen(QHostAddress::LocalHost, port)) {
        error_ = QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                     .arg(port)
                     .arg(server_->errorString());
        return false;
    }
    return true;
}

void SerialServer::close() {
    server_->close();
    dropClient();
    line_->close();
}

bool SerialServer::isListening() const {
    return server_->isListening();
}

bool SerialServer::lineIsOpen() const {
    return line_->isOpen();
}

quint16 SerialServer::port() const {
    return server_->serverPort();
}

QString SerialServer::address() const {
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port());
}

void SerialServer::onNewConnection() {
    while (QTcpSocket* incoming = server_->nextPendingConnection()) {
        if (clientStillThere()) {
            refuse(incoming, QStringLiteral("another client is connected"));
            continue;
        }
        dropClient();
        if (!line_->isOpen() && !openLine()) {
            refuse(incoming, QStringLiteral("%1: %2").arg(linePath_, line_->errorString()));
            line_->clearError();
            continue;
        }
        takeClient(incoming);
    }
}

// A client that has just left may not have been noticed yet, the less so when the bound holds
// its bytes back and with them the read that would notice; the one that takes its place must
// not be turned away for it. The connection itself tells whether its far end closed or reset.
bool SerialServer::clientStillThere() const {
    if (!client_ || client_->state() != QAbstractSocket::ConnectedState)
        return false;
    pollfd end{int(client_->socketDescriptor()), POLLRDHUP, 0};
    return ::poll(&end, 1, 0) == 0;
}

void SerialServer::onLineError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    line_->clearError();
    if (!lineHungUp()) {
        // A read that found nothing after all, its bytes flushed between the port's signal
        // and its read: the port stopped reading for it, and taking what it holds starts it
        // again.
        passToClient();
        return;
    }
    // A dead line is opened afresh for the next client; the one it had goes.
    line_->close();
    dropClient();
}

bool SerialServer::openLine() {
    // Locked under the device's own name, as the program locks it, and found afresh each time:
    // the line's path may lead to another terminal since it was last opened.
    const QString device = deviceItself(linePath_);
    line_->setPortName(device.isEmpty() ? linePath_ : device);
    return line_->open(QIODevice::ReadWrite);
}

bool SerialServer::lineHungUp() const {
    pollfd line{line_->handle(), POLLIN, 0};
    return ::poll(&line, 1, 0) != 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void SerialServer::refuse(QTcpSocket* incoming, const QString& why) {
    incoming->abort();
    incoming->deleteLater();
    emit clientRefused(why);
}

void SerialServer::takeClient(QTcpSocket* client) {
    // What the line holds from the client before, either way, is nothing to this one: neither
    // the bytes that had not gone out to the display yet nor the answers to them.
    line_->clear(QSerialPort::AllDirections);
    client_ = client;
    client_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The connection itself holds back a client that sends faster than the line takes.
    client_->setReadBufferSize(kQueuedBytes);
    connect(client_, &QTcpSocket::readyRead, this, &SerialServer::passToLine);
    connect(client_, &QTcpSocket::disconnected, this, &SerialServer::dropClient);
    emit clientConnected();
}

void SerialServer::passToLine() {
    if (!client_ || !line_->isOpen())
        return;
    // The port writes when the line has room; pushing it to write sooner would meet a full
    // line, which it takes for a dead one.
    const qint64 room = kQueuedBytes - line_->bytesToWrite();
    if (room > 0)
        line_->write(client_->read(room));
}

void SerialServer::passToClient() {
    const QByteArray bytes = line_->readAll();
    // Nobody takes them while there is no client, and a client that does not read gets no more
    // than the bound. They go into the connection at once, so that the bound holds only what a
    // client left unread, never what the server had yet to hand on.
    if (!client_)
        return;
    const qint64 room = kQueuedBytes - client_->bytesToWrite();
    if (room > 0) {
        client_->write(bytes.left(room));
        client_->flush();
    }
}

void SerialServer::dropClient() {
    if (!client_)
        return;
    QTcpSocket* client = std::exchange(client_, nullptr);
    client->disconnect(this);
    client->abort();
    client->deleteLater();
    emit clientLeft();
}

} // namespace lumora
