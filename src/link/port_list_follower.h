// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/port_numbering.h"
#include "link/port_refresh.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>

namespace lumora {

class MSComm;
class PickList;

// Keeps the port list in step with the machine's devices while the program runs: an adapter
// plugged in shows up, one pulled out goes, or, while it is the selected port, stays as gone.
// Numbers and the selection stay with their devices. The device folder is watched by the
// system (no polling); the list is brought up to date soon after a change, and at the latest
// when the user opens it, but never while an exchange runs. Made after the start-up fill,
// from the entries that fill listed; it has nothing to do when LUMORA_PORTS fixed the ports.
class PortListFollower : public QObject {
    Q_OBJECT
public:
    PortListFollower(MSComm& comm, PickList& list, QList<PortEntry> listed,
                     std::function<bool()> exchangeRunning, QObject* parent = nullptr);

    // Brings the list up to date if the devices changed since it last was, unless an exchange
    // runs (it is tried again a second later) or the list is open.
    void refreshIfChanged();

private:
    void show(const QList<PortEntry>& entries, const QString& selectedPath);
    QString selectedPath() const;

    MSComm& comm_;
    PickList& list_;
    std::function<bool()> exchangeRunning_;
    PortNumbering numbering_;
    QList<PortEntry> listed_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QTimer retry_;
    bool changed_ = false;
};

} // namespace lumora
