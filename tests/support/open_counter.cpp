// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/open_counter.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

OpenCounter::OpenCounter() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

OpenCounter::~OpenCounter() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool OpenCounter::watch(const QString& path) {
    // Closes are watched too: the system merges an event into the one before it when the two
    // are alike, so that opens in a row would count once.
    const int watch = inotify_add_watch(fd_, QFile::encodeName(path).constData(),
                                        IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
    if (watch < 0)
        return false;
    paths_.insert(watch, path);
    opens_.insert(path, 0);
    return true;
}

int OpenCounter::opens(const QString& path) {
    collect();
    return opens_.value(path);
}

void OpenCounter::collect() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(fd_, buffer, sizeof buffer);
        if (length <= 0)
            return;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_OPEN)
                ++opens_[paths_.value(event->wd)];
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
}
