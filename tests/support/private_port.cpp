// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_port.h"

#include <QByteArray>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#endif

void usePrivatePortUnlessNamed() {
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsSet("LUMORA_PORTS"))
        return;
    // The controlling side stays open for the life of the process, so the terminal lasts.
    const int controller = posix_openpt(O_RDWR | O_NOCTTY);
    if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0)
        qFatal("cannot open a pseudo-terminal for the test's port");
    qputenv("LUMORA_PORTS", QByteArray(ptsname(controller)));
#endif
}
