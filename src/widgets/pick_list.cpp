// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pick_list.h"

namespace lumora {

PickList::PickList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // activated() comes from the user's own choices only (mouse, keys, wheel);
    // select() raises picked() for the program's choices.
    connect(this, &QComboBox::activated, this, &PickList::picked);
}

void PickList::addEntry(const QString& text, int itemValue) {
    addItem(text, itemValue);
}

int PickList::itemValue() const {
    return hasSelection() ? currentData().toInt() : 0;
}

void PickList::select(int position) {
    setCurrentIndex(position);
    emit picked();
}

void PickList::showPopup() {
    emit aboutToShowPopup();
    QComboBox::showPopup();
}

void PickList::hidePopup() {
    QComboBox::hidePopup();
    emit popupHidden();
}

} // namespace lumora
