// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_report.h"

#include "exit_status.h"
#include "link/ms_comm.h"
#include "link/outcome_text.h"

#include <QJsonObject>

namespace lumoractl {

// Builds its own MSComm over the system's port directory, separate from any session. It therefore
// lists every port on the machine, even when a session was given a single device path.
lumora::PortListing listMachinePorts() {
    lumora::MSComm comm(
        lumora::PortDirectory::fromSystem(lumora::PortDirectory::Descriptions::Skipped), nullptr);
    return lumora::listPorts(comm);
}

// The fields are name, device path and the untranslated state, in that order; portsJson reads them
// by index 0 to 2.
QStringList portFields(const lumora::PortEntry& entry) {
    return {lumora::comPortName(entry.port), entry.device.path,
            entry.inUse ? QStringLiteral("in use") : QStringLiteral("free")};
}

// Makes one object per entry, in listing order; an empty listing gives an empty array. "number"
// carries the raw port number beside its "COMn" name.
QJsonArray portsJson(const lumora::PortListing& listing) {
    QJsonArray ports;
    for (const lumora::PortEntry& entry : listing.entries) {
        const QStringList fields = portFields(entry);
        ports.append(QJsonObject{{QStringLiteral("name"), fields[0]},
                                 {QStringLiteral("number"), entry.port},
                                 {QStringLiteral("device"), fields[1]},
                                 {QStringLiteral("description"), entry.device.description},
                                 {QStringLiteral("state"), fields[2]}});
    }
    return ports;
}

QString portsLine(const lumora::PortListing& listing) {
    // With no entries this returns the no-port words instead of an empty list sentence.
    if (listing.entries.isEmpty())
        return lumora::displayWords(lumora::kNoPortFoundText);
    QStringList ports;
    for (const lumora::PortEntry& entry : listing.entries) {
        // The state in the user's words here; the plain output and --json keep "in use", "free".
        const QString state = entry.inUse ? Words::tr("in use") : Words::tr("free");
        // Each port reads like "COM1 (device path, free)".
        ports.append(QStringLiteral("%1 (%2, %3)")
                         .arg(lumora::comPortName(entry.port), entry.device.path, state));
    }
    return Words::tr("The ports there are: %1.").arg(ports.join(QStringLiteral(", ")));
}

} // namespace lumoractl
