// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDevice>
#include <QString>

namespace lumora {

// The device a port's path leads to, however the user named it: its own path, with every
// symbolic link on the way resolved; empty when the path leads to nothing. Two names of one
// device give the same path, so the lock taken under it is one lock, whatever names two of the
// program's processes were given.
QString deviceItself(const QString& path);

// Who may open a device: its owner and group by name (empty where they have none), the group's
// number and the rights of each. path is the device as the user named it.
struct DeviceRights {
    QString path;
    QString owner;
    QString group;
    uint groupId = 0;
    QFileDevice::Permissions permissions;
};

// The rights of the device the path leads to.
DeviceRights rightsOf(const QString& path);

// The group a user may be told to join to open the device: the device's group when its members
// may read and write it, unless that group is root (number 0), whose members may do anything
// on the machine. Empty when there is no such group.
QString groupToJoin(const DeviceRights& device);

} // namespace lumora
