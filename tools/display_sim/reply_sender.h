// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace lumora {

class DisplayLine;

// Puts the display's replies on its line, one after the other: late when asked, and at the
// pace of a 9600-baud line when asked. A late reply whose line hung up meanwhile never leaves.
class ReplySender : public QObject {
    Q_OBJECT
public:
    explicit ReplySender(DisplayLine& line, QObject* parent = nullptr);

    void send(const QByteArray& reply, int delayMs);
    void setPaced(bool paced) { paced_ = paced; }
    // Drops what has not gone out yet.
    void clear();

private:
    void enqueue(const QByteArray& reply);
    void writeOut();

    DisplayLine& line_;
    bool paced_ = false;
    QByteArray queue_;
    QTimer pacer_;
    QElapsedTimer paceClock_;
    qint64 pacedBytesSent_ = 0;
};

} // namespace lumora
