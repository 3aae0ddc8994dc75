// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// Counts how often devices are opened, by anyone, from the moment they are watched: opening a
// serial port can reset the device behind it, so a test can tell when the program did.
class OpenCounter {
public:
    OpenCounter();
    ~OpenCounter();
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    // Watches the device (a link is followed to it).
    bool watch(const QString& path);
    // How often the device at path was opened since it was first watched.
    int opens(const QString& path);

private:
    void collect();

    int fd_ = -1;
    QHash<int, QString> paths_;
    QHash<QString, int> opens_;
};
