// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_discovery.h"

#include "link/ms_comm.h"
#include "link/outcome_text.h"
#include "link/port_list.h"
#include "link/port_probe.h"
#include "widgets/message_box.h"
#include "widgets/pick_list.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QScrollBar>

namespace lumora {

void showPortEntries(PickList& Combo1, const QList<PortEntry>& entries) {
    Combo1.clear();
    for (const PortEntry& entry : entries) {
        Combo1.addEntry(entry.text(), entry.itemValue());
        Combo1.setItemData(Combo1.count() - 1, describeDevice(entry.device), Qt::ToolTipRole);
    }
    // The list keeps its place and width in the window; its drop-down grows to show the longest
    // entry whole.
    QAbstractItemView* const dropDown = Combo1.view();
    const int scrollBar = Combo1.count() > Combo1.maxVisibleItems()
                              ? dropDown->verticalScrollBar()->sizeHint().width()
                              : 0;
    dropDown->setMinimumWidth(dropDown->sizeHintForColumn(0) + 2 * dropDown->frameWidth() +
                              scrollBar);
}

void showSelectedPortInToolTip(PickList& Combo1) {
    const QString caption = Combo1.toolTip();
    const auto describe = [&Combo1, caption] {
        const int index = Combo1.currentIndex();
        if (index < 0) {
            Combo1.setToolTip(caption);
            return;
        }
        Combo1.setToolTip(QStringLiteral("%1\n%2: %3")
                              .arg(caption, Combo1.itemText(index),
                                   Combo1.itemData(index, Qt::ToolTipRole).toString()));
    };
    // An entry comes in selected before its device is set.
    QObject::connect(&Combo1, &QComboBox::currentIndexChanged, &Combo1, describe);
    QObject::connect(Combo1.model(), &QAbstractItemModel::dataChanged, &Combo1, describe);
}

QList<PortEntry> FillPortList(MSComm& MSComm1, PickList& Combo1, QWidget* boxParent) {
    const qint16 remembered = MSComm1.CommPort();
    const PortListing listing = listPorts(MSComm1);
    showPortEntries(Combo1, listing.entries);
    try {
        if (listing.error)
            throw *listing.error;
        // The port number goes back as it was, and the port is tried once more.
        MSComm1.setCommPort(remembered);
        if (ProbePort(MSComm1, remembered) == ProbeResult::Free && !MSComm1.PortOpen())
            MSComm1.setPortOpen(true);
        if (MSComm1.PortOpen())
            MSComm1.setPortOpen(false);
        // Selecting the first entry of an empty list fails; the box then says plainly why.
        if (Combo1.count() == 0)
            throw CommError{kCommInvalidPropertyValue, displayWords(kNoPortFoundText)};
        Combo1.select(0);
    } catch (const CommError& error) {
        // The list selects its first entry by itself as entries come in; a fill that ends
        // before its own selection step leaves none selected.
        Combo1.setCurrentIndex(-1);
        showMessageBox(boxParent,
                       QCoreApplication::translate("PortList", "Error %1").arg(error.number),
                       {error.description}, BoxIcon::Error, BoxButtons::Ok);
    }
    return listing.entries;
}

} // namespace lumora
