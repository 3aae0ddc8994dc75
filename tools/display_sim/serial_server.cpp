// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_server.h"

#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

namespace lumora {

SerialServer::SerialServer(QString linePath, QObject* parent)
    : QObject(parent), linePath_(std::move(linePath)), server_(new QTcpServer(this)),
      line_(new QSerialPort(this)) {
    connect(server_, &QTcpServer::newConnection, this, &SerialServer::onNewConnection);
    line_->setPortName(linePath_);
    connect(line_, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = line_->readAll();
        if (client_) {
            client_->write(bytes);
            client_->flush();
        }
    });
    connect(line_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
            return;
        // A dead line is opened afresh for the next client; the one it had goes.
        line_->close();
        line_->clearError();
        dropClient();
    });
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
        if (!line_->isOpen() && !line_->open(QIODevice::ReadWrite)) {
            refuse(incoming, QStringLiteral("%1: %2").arg(linePath_, line_->errorString()));
            line_->clearError();
            continue;
        }
        takeClient(incoming);
    }
}

// A client that has just left may not have been noticed yet; the one that takes its place
// must not be turned away for it. Its last bytes still go out on the line.
bool SerialServer::clientStillThere() {
    while (client_ && client_->waitForReadyRead(0)) {
    }
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
}

void SerialServer::refuse(QTcpSocket* incoming, const QString& why) {
    incoming->abort();
    incoming->deleteLater();
    emit clientRefused(why);
}

void SerialServer::takeClient(QTcpSocket* client) {
    // What the line brought while no client was there (a late answer to the one before) is
    // no answer to anything this client sends.
    line_->clear(QSerialPort::Input);
    client_ = client;
    client_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(client_, &QTcpSocket::readyRead, this, [this] {
        line_->write(client_->readAll());
        line_->flush();
    });
    connect(client_, &QTcpSocket::disconnected, this, &SerialServer::dropClient);
    emit clientConnected();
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
