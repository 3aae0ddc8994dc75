// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace lumora {

// A drop-down list the user can only pick from. Each entry carries an integer item value,
// and picking an entry raises picked() whether the user chose it or the program selected it,
// even when the entry was already selected.
class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);

    void addEntry(const QString& text, int itemValue = 0);
    bool hasSelection() const { return currentIndex() >= 0; }
    // Item value of the selected entry; 0 when nothing is selected.
    int itemValue() const;
    void select(int position);

    // Raises aboutToShowPopup() first, so that the entries can be brought up to date.
    void showPopup() override;
    void hidePopup() override;

signals:
    void picked();
    void aboutToShowPopup();
    // The open list closed, whether an entry was picked or not.
    void popupHidden();
};

} // namespace lumora
