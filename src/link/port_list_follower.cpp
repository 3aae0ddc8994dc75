// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_list_follower.h"

#include "link/machine_devices.h"
#include "link/ms_comm.h"
#include "link/port_discovery.h"
#include "widgets/pick_list.h"

#include <QAbstractItemView>

#include <algorithm>

namespace lumora {
namespace {

// A device node appears before the system has given it its group and rights; a burst of
// changes is taken as one once it has settled.
constexpr int kSettleMs = 300;
// While an exchange holds a refresh up, it is tried again this often.
constexpr int kRetryMs = 1000;

} // namespace

PortListFollower::PortListFollower(MSComm& comm, PickList& list, QList<PortEntry> listed,
                                   std::function<bool()> exchangeRunning, QObject* parent)
    : QObject(parent), comm_(comm), list_(list), exchangeRunning_(std::move(exchangeRunning)),
      numbering_(comm.directory()), listed_(std::move(listed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        changed_ = true;
        settle_.start();
    });
    connect(&settle_, &QTimer::timeout, this, &PortListFollower::refreshIfChanged);
    connect(&retry_, &QTimer::timeout, this, &PortListFollower::refreshIfChanged);
    connect(&list_, &PickList::aboutToShowPopup, this, &PortListFollower::refreshIfChanged);
    watcher_.addPath(deviceFolder());
    // A device may have come or gone between the start-up fill and the start of the watch
    // (while the fill's box was up, for one): the list is checked once. That opens no port
    // unless a device is new.
    changed_ = true;
    settle_.start();
}

void PortListFollower::refreshIfChanged() {
    if (!changed_ || list_.view()->isVisible())
        return;
    if (exchangeRunning_()) {
        retry_.start();
        return;
    }
    changed_ = false;
    settle_.stop();
    const QString selected = selectedPath();
    const QList<PortEntry> entries =
        refreshPortList(comm_, numbering_, listed_, selected, machineSerialDevices());
    if (entries != listed_)
        show(entries, selected);
}

void PortListFollower::show(const QList<PortEntry>& entries, const QString& selectedPath) {
    listed_ = entries;
    showPortEntries(list_, listed_);
    const auto selected =
        std::find_if(listed_.cbegin(), listed_.cend(),
                     [&](const PortEntry& entry) { return entry.device.path == selectedPath; });
    // Nothing was selected when the list was empty: as at start-up, the first entry is.
    if (selected != listed_.cend())
        list_.select(int(selected - listed_.cbegin()));
    else if (!listed_.isEmpty())
        list_.select(0);
}

QString PortListFollower::selectedPath() const {
    const int index = list_.currentIndex();
    return index >= 0 && index < listed_.size() ? listed_.at(index).device.path : QString();
}

} // namespace lumora
