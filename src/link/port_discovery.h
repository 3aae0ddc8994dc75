// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lumora {

class MSComm;
class PickList;

// Fills the port list once at start-up: the free ports "COMn" (item value n) in port order,
// then the ports held elsewhere "COMn(in use)" (item value 0), and selects the first entry.
// Each entry's tooltip names the device behind it. The port is left closed with the number
// it had before. A failure ends the fill with an error box titled "Error " and its number.
void FillPortList(MSComm& MSComm1, PickList& Combo1, QWidget* boxParent);

} // namespace lumora
