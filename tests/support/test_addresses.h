// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// Addresses on 127.0.0.1 for the tests of displays on the network.

// An address where nothing listens: connecting is refused.
QString refusedAddress();

// An address on 127.0.0.1 where a connect is never answered, as with a converter that is
// switched off or a host that drops what it gets: a listener that accepts nobody and whose
// queue of waiting connections is full, so that the system ignores every new one.
class UnansweringAddress {
public:
    UnansweringAddress();
    ~UnansweringAddress();
    UnansweringAddress(const UnansweringAddress&) = delete;
    UnansweringAddress& operator=(const UnansweringAddress&) = delete;

    bool isValid() const { return port_ != 0; }
    // The port entry: tcp://127.0.0.1:PORT.
    QString entry() const;

private:
    int listener_ = -1;
    std::vector<int> waiting_;
    quint16 port_ = 0;
};
