// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/comm_error.h"
#include "link/display_facts.h"
#include "link/network_line.h"
#include "link/port_directory.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

namespace lumora {

// An exchange gives up on the display between two and three seconds after its frame went out;
// connecting to a display on the network takes no longer than that.
inline constexpr int kConnectTimeoutMs = 2000;

// The serial-port control: port number, line settings, open and close, raw bytes out and in.
// A port is a serial device or a display on the network (a raw TCP port); both behave alike.
// A failing set or open throws CommError. The program polls it; bytesArrived() lets a wait
// in the event loop wake up instead of spinning.
class MSComm : public QObject {
    Q_OBJECT
public:
    explicit MSComm(QObject* parent = nullptr);
    MSComm(PortDirectory directory, QObject* parent);
    ~MSComm() override;

    // Port number n names port n of the directory; it starts at 1. Below 1 throws 8002;
    // changing it while the port is open throws a plain failure.
    qint16 CommPort() const { return commPort_; }
    void setCommPort(qint16 port);

    // "baud,parity,data bits,stop bits", such as the display's kLineSettings; parity is N, E, O, M
    // or S, stop bits 1, 1.5 or 2. Bad text throws 380 and keeps the settings as they were. A port
    // on the network leaves them to the converter that offers it.
    QString Settings() const { return settings_; }
    void setSettings(const QString& settings);

    // How many bytes one Input takes: 0 means all that wait.
    int InputLen() const { return inputLen_; }
    void setInputLen(int length);

    // Opening starts with an empty receive buffer and throws 8002, 8005, kCommAccessDenied or
    // a plain failure. A serial device is opened, and locked, under its own path (deviceItself),
    // so that a port held under one name is in use under every other. Closing first lets every
    // byte handed to Output leave the machine, and gives up a connect to the network under way.
    bool PortOpen() const;
    void setPortOpen(bool open);

    // How long opening a port on the network may wait for the connection.
    int connectTimeout() const { return connectTimeoutMs_; }
    void setConnectTimeout(int ms) { connectTimeoutMs_ = ms; }

    // Sends the bytes as they are, in one piece.
    void Output(const QByteArray& bytes);

    // Output, InBufferCount and Input throw 8012 on a closed port, which is what the port is
    // once its line was lost.
    int InBufferCount() const;
    // Takes the waiting bytes (at most InputLen of them when it is not 0).
    QByteArray Input();

    const PortDirectory& directory() const { return directory_; }
    // Numbers the ports afresh, as devices came and went; throws a plain failure while the
    // port is open.
    void setDirectory(PortDirectory directory);

signals:
    // New bytes are waiting.
    void bytesArrived();
    // The line went away under the open port (adapter pulled out, far end hung up, a server
    // that serves another client). The port is closed by then, and the signal comes once per
    // open.
    void lineLost(int number);

private:
    void open();
    void openSerial(const SerialDevice& device);
    void close();
    void applySettings();
    void onErrorOccurred(QSerialPort::SerialPortError error);
    void onLineLost(int number);
    void requireOpen() const;
    QIODevice& line() const;

    PortDirectory directory_;
    QSerialPort* port_ = nullptr;
    NetworkLine* network_ = nullptr;
    qint16 commPort_ = 1;
    QString settings_ = QString::fromLatin1(kLineSettings);
    int inputLen_ = 0;
    int connectTimeoutMs_ = kConnectTimeoutMs;
    // The number of the loss that closed the port since it was opened; 0 while none did.
    int lostLine_ = 0;
};

} // namespace lumora
