// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_discovery.h"

#include "link/ms_comm.h"
#include "widgets/message_box.h"
#include "widgets/pick_list.h"

namespace lumora {
namespace {

QString entryToolTip(const MSComm& comm, qint16 port) {
    const std::optional<SerialDevice> device = comm.directory().device(port);
    return device ? describeDevice(*device) : QString();
}

void closeIfOpen(MSComm& comm) {
    if (comm.PortOpen())
        comm.setPortOpen(false);
}

} // namespace

void FillPortList(MSComm& MSComm1, PickList& Combo1, QWidget* boxParent) {
    try {
        closeIfOpen(MSComm1);
        const qint16 remembered = MSComm1.CommPort();
        Combo1.clear();
        int freeCount = 0;
        for (qint16 port = 1; port <= kHighestProbedPort; ++port) {
            const QString name = QStringLiteral("COM%1").arg(port);
            switch (ProbePort(MSComm1, port)) {
            case ProbeResult::Free:
                // Free ports go in at the free count, so they stay in port order ahead of
                // every port in use whatever order the two kinds turn up in.
                Combo1.insertEntry(freeCount, name, port);
                Combo1.setItemData(freeCount, entryToolTip(MSComm1, port), Qt::ToolTipRole);
                ++freeCount;
                break;
            case ProbeResult::InUse:
                // Item value 0 names no port, so choosing this entry leads to "not exist".
                Combo1.addEntry(name + QStringLiteral("(in use)"));
                Combo1.setItemData(Combo1.count() - 1, entryToolTip(MSComm1, port),
                                   Qt::ToolTipRole);
                break;
            default:
                break;
            }
        }
        closeIfOpen(MSComm1);
        MSComm1.setCommPort(remembered);
        if (ProbePort(MSComm1, remembered) == ProbeResult::Free && !MSComm1.PortOpen())
            MSComm1.setPortOpen(true);
        closeIfOpen(MSComm1);
        // Selecting the first entry of an empty list fails; the box then says plainly why.
        if (Combo1.count() == 0)
            throw CommError{kCommInvalidPropertyValue, QStringLiteral("No serial port was found.")};
        Combo1.select(0);
    } catch (const CommError& error) {
        // The list selects its first entry by itself as entries come in; a fill that ends
        // before its own selection step leaves none selected.
        Combo1.setCurrentIndex(-1);
        showMessageBox(boxParent, QStringLiteral("Error %1").arg(error.number), {error.description},
                       BoxIcon::Error, BoxButtons::Ok);
    }
}

} // namespace lumora
