// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_settings.h"

#include <QTemporaryDir>

void keepSettingsPrivate() {
    // Static, so the folder, and the path handed out, last until exit.
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}
