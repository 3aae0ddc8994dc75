// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/display_link.h"
#include "link/ms_comm.h"
#include "link/port_list.h"

#include <QString>
#include <QStringList>
#include <QTimer>

namespace lumoractl {

// Throws Failure when the listing ended on an error or found no port at all.
void requirePorts(const lumora::PortListing& listing);

// The display on one port, driven through the same link as the window: each call is one
// exchange with its frame, time-out and outcome. Anything but the expected reply throws
// Failure, in the window's words where it has some.
class DisplaySession {
public:
    // portOption is "COMn" (numbered as the window numbers the ports), a device path, a
    // network address (tcp://HOST:PORT), or empty for the port the window selects at start-up:
    // the first free port, or the first port in use when none is free.
    explicit DisplaySession(const QString& portOption);

    // "COMn", or the device path or address as given.
    QString portName() const { return portName_; }
    QString device() const;

    void test();
    // The slot's status and its whole stored text, padding included.
    lumora::StoredMessage read(int slot);
    void write(int slot, const QString& text);
    void remove(int slot);
    void normal();

private:
    void choosePort(const QString& portOption);
    [[noreturn]] void fail(const lumora::ExchangeResult& result, const QStringList& noReply,
                           const QStringList& wrongReply) const;

    lumora::MSComm comm_;
    lumora::DisplayLink link_;
    // Timer1 of the window: the one-second beat the time-out counts.
    QTimer tick_;
    qint16 port_ = 0;
    QString portName_;
};

} // namespace lumoractl
