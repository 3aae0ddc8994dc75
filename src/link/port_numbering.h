// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/port_directory.h"

#include <QList>
#include <QMap>
#include <QSet>

namespace lumora {

// Port numbers for the session. At start-up the machine's devices are numbered 1, 2, ... in
// their order. After that a device keeps its number while it is present, and a device that
// appears gets the number the start-up numbering would give it now (its place among the
// machine's devices) when that number is free, else the next free one above it.
class PortNumbering {
public:
    explicit PortNumbering(const PortDirectory& startUp);

    // Follows the machine's devices as they are now, in start-up order; a number in `kept`
    // stays with its device while the device is gone. Returns the devices that are new.
    QList<SerialDevice> follow(const QList<SerialDevice>& now, const QSet<int>& kept = {});

    // Number n names the device numbered n; a gone device kept by follow() included.
    PortDirectory directory() const;
    // The number of the device at path; 0 when it has none.
    int numberOf(const QString& path) const;

private:
    QMap<int, SerialDevice> devices_;
};

} // namespace lumora
