// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_addresses.h"

#include <QTcpServer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kMostConnectsToFill = 8;
constexpr int kAnsweredWithinMs = 100;

// Starts a connect and says whether the system answered it.
bool connectIsAnswered(int fd, const sockaddr_in& address) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    pollfd waiting{fd, POLLOUT, 0};
    return ::poll(&waiting, 1, kAnsweredWithinMs) > 0;
}

} // namespace

QString refusedAddress() {
    // A port that was free a moment ago.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    return QStringLiteral("tcp://127.0.0.1:%1").arg(closed.serverPort());
}

UnansweringAddress::UnansweringAddress() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 0) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    // Connections that nobody accepts fill the queue; the first one left unanswered shows
    // that it is full.
    for (int i = 0; i < kMostConnectsToFill; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        waiting_.push_back(fd);
        if (fd >= 0 && !connectIsAnswered(fd, address)) {
            port_ = ntohs(address.sin_port);
            return;
        }
    }
}

UnansweringAddress::~UnansweringAddress() {
    for (const int fd : waiting_)
        ::close(fd);
    if (listener_ >= 0)
        ::close(listener_);
}

QString UnansweringAddress::entry() const {
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port_);
}
