// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/port_list.h"

class QWidget;

namespace lumora {

class MSComm;
class PickList;

// Empties the port list and puts the entries in, each with its text, its item value and a
// tooltip that names the device behind it. The list keeps its place and width; its drop-down
// is made as wide as its longest entry.
void showPortEntries(PickList& Combo1, const QList<PortEntry>& entries);

// From now on the closed list's tooltip is its caption (the tooltip it has now) with, under
// it, the selected entry in full and the device behind it, since the list's fixed width may
// cut the entry ("COM2(gone)").
void showSelectedPortInToolTip(PickList& Combo1);

// Fills the port list once at start-up: the free ports "COMn" (item value n) in port order,
// then the ports held elsewhere "COMn(in use)" (item value 0), and selects the first entry.
// Each entry's tooltip names the device behind it. The port is left closed with the number
// it had before. A failure ends the fill with an error box titled "Error " and its number.
// Returns the entries put in the list, in its order, for the list to be followed from there.
QList<PortEntry> FillPortList(MSComm& MSComm1, PickList& Combo1, QWidget* boxParent);

} // namespace lumora
