// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/device_node.h"

#include <QFileInfo>

namespace lumora {

QString deviceItself(const QString& path) {
#ifdef Q_OS_UNIX
    return QFileInfo(path).canonicalFilePath();
#else
    // The system's own port names (COM3) are no files.
    return path;
#endif
}

} // namespace lumora
