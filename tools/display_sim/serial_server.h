// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace lumora {

// Offers a serial line as a raw TCP port on 127.0.0.1, as a serial-to-Ethernet converter
// does: what the client sends goes out on the line, what the line brings goes to the client,
// and is dropped while there is none. Each way the server holds a few kilobytes at most: a
// client that sends faster than the line takes is held back by its connection, and what the
// line brings for a client that does not read is dropped past that. A new client starts with
// nothing queued: what the one before left unsent, and the answers to it, are dropped. The
// line is opened for the first client, under the device's own name as the program opens it,
// and kept open until it dies (hangs up); it is then opened afresh for the next one. One client at
// a time: a second one is dropped as soon as it is accepted, as many serial servers do, and so is a
// client when the line cannot be opened.
class SerialServer : public QObject {
    Q_OBJECT
public:
    explicit SerialServer(QString linePath, QObject* parent = nullptr);
    ~SerialServer() override;

    // Listens on 127.0.0.1:port, a free port when port is 0. False with errorString().
    bool listen(quint16 port = 0);
    // Stops listening, so that connecting is refused, drops the client and closes the line.
    void close();
    bool isListening() const;
    quint16 port() const;
    // The port entry to give the program: tcp://127.0.0.1:PORT.
    QString address() const;
    QString errorString() const { return error_; }

    bool hasClient() const { return client_ != nullptr; }
    bool lineIsOpen() const;

signals:
    void clientConnected();
    void clientLeft();
    // A client was dropped at once; why says what stood in its way.
    void clientRefused(const QString& why);

private:
    void onNewConnection();
    void takeClient(QTcpSocket* client);
    void passToLine();
    void passToClient();
    void onLineError(QSerialPort::SerialPortError error);
    bool openLine();
    bool lineHungUp() const;
    bool clientStillThere() const;
    void refuse(QTcpSocket* incoming, const QString& why);
    void dropClient();

    QString linePath_;
    QTcpServer* server_ = nullptr;
    QTcpSocket* client_ = nullptr;
    QSerialPort* line_ = nullptr;
    QString error_;
};

} // namespace lumora
