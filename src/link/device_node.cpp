// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/device_node.h"

#include <QFileInfo>

namespace lumora {

QString deviceItself(const QString& path) {
#ifdef Q_OS_UNIX
    // A path the system cannot even look up (a part longer than a file name may be) leads
    // nowhere either, though the canonical path of such a one is the path itself.
    const QFileInfo device(path);
    return device.exists() ? device.canonicalFilePath() : QString();
#else
    // The system's own port names (COM3) are no files.
    return path;
#endif
}

DeviceRights rightsOf(const QString& path) {
    const QFileInfo device(path);
    return {path, device.owner(), device.group(), device.groupId(), device.permissions()};
}

QString groupToJoin(const DeviceRights& device) {
    const QFileDevice::Permissions groupMayUse = QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    if (device.group.isEmpty() || device.groupId == 0 ||
        (device.permissions & groupMayUse) != groupMayUse)
        return {};
    return device.group;
}

} // namespace lumora
