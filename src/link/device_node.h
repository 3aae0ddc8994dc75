// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lumora {

// The device a port's path leads to, however the user named it: its own path, with every
// symbolic link on the way resolved; empty when the path leads to nothing. Two names of one
// device give the same path, so the lock taken under it is one lock, whatever names two of the
// program's processes were given.
QString deviceItself(const QString& path);

} // namespace lumora
