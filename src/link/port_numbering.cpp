// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_numbering.h"

#include <algorithm>

namespace lumora {

// A number whose place in the start-up directory names no device gets no entry, so it is free for
// follow() to hand out.
PortNumbering::PortNumbering(const PortDirectory& startUp) {
    for (int port = 1; port <= startUp.highestPort(); ++port) {
        if (const std::optional<SerialDevice> device = startUp.device(port))
            devices_.insert(port, *device);
    }
}

QList<SerialDevice> PortNumbering::follow(const QList<SerialDevice>& now, const QSet<int>& kept) {
    QMap<int, SerialDevice> next;
    // First pass: an old number survives if its device is present now, or if it is in `kept` while
    // its device is gone. Any other old number is freed.
    for (auto it = devices_.cbegin(); it != devices_.cend(); ++it) {
        // A device that stays is taken as it is now: its description may have changed.
        if (const std::optional<SerialDevice> present = findDevice(now, it->path))
            next.insert(it.key(), *present);
        else if (kept.contains(it.key()))
            next.insert(it.key(), *it);
    }
    QList<SerialDevice> fresh;
    for (qsizetype place = 0; place < now.size(); ++place) {
        const SerialDevice& device = now.at(place);
        // numberOf still reads the previous numbering here, because devices_ is replaced only
        // after the loop. So only devices that had no number before get one.
        if (numberOf(device.path) != 0)
            continue;
        // The device's place among `now` is the number it would get at start-up. If that number is
        // taken, the next free one above it is used. For example, with {1: ttyS0, 2: ttyUSB1} and
        // now = [ttyS0, ttyUSB0, ttyUSB1], ttyUSB0 wants 2 and gets 3.
        int port = int(place) + 1;
        while (next.contains(port))
            ++port;
        next.insert(port, device);
        fresh.append(device);
    }
    devices_ = next;
    return fresh;
}

PortDirectory PortNumbering::directory() const {
    // The list is as long as the highest number. A gap, such as 2 in {1, 3}, stays a device with
    // an empty path, which names no port.
    QList<SerialDevice> devices(devices_.isEmpty() ? 0 : devices_.lastKey());
    for (auto it = devices_.cbegin(); it != devices_.cend(); ++it)
        devices[it.key() - 1] = *it;
    return PortDirectory(devices);
}

int PortNumbering::numberOf(const QString& path) const {
    for (auto it = devices_.cbegin(); it != devices_.cend(); ++it) {
        if (it->path == path)
            return it.key();
    }
    return 0;
}

} // namespace lumora
