// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_discovery.h"

#include "link/port_list.h"
#include "widgets/message_box.h"
#include "widgets/pick_list.h"

namespace lumora {

void FillPortList(MSComm& MSComm1, PickList& Combo1, QWidget* boxParent) {
    const PortListing listing = listPorts(MSComm1);
    Combo1.clear();
    for (const PortEntry& entry : listing.entries) {
        Combo1.addEntry(entry.text(), entry.itemValue());
        Combo1.setItemData(Combo1.count() - 1, describeDevice(entry.device), Qt::ToolTipRole);
    }
    std::optional<CommError> error = listing.error;
    // Selecting the first entry of an empty list fails; the box then says plainly why.
    if (!error && Combo1.count() == 0)
        error = CommError{kCommInvalidPropertyValue, QStringLiteral("No serial port was found.")};
    if (error) {
        showMessageBox(boxParent, QStringLiteral("Error %1").arg(error->number),
                       {error->description}, BoxIcon::Error, BoxButtons::Ok);
        return;
    }
    Combo1.select(0);
}

} // namespace lumora
