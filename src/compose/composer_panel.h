// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;

namespace lumora {

class PickList;
class TextBox;

// Keeps the composer panel consistent with the chosen effect, the chosen content kind and the
// room left in the message field: the custom-text box, its limit and count, and the lock of the
// content list under "Clear all".
class ComposerPanel : public QObject {
    Q_OBJECT
public:
    struct Controls {
        PickList* effectList;        // Combo5
        PickList* contentList;       // Combo3
        TextBox* customText;         // txt_custom
        QLabel* customCount;         // lbl_custrem
        const TextBox* messageField; // txt_field
    };

    explicit ComposerPanel(const Controls& controls, QObject* parent = nullptr);

    // Re-derives the custom-text limit after the message field changed.
    void UpdateCustomLimit();

private:
    void contentKindChosen();
    void effectChosen();
    void customTextChanged();

    int deriveLimit() const;
    void setLimit(int limit);
    void showCount(bool floored);
    bool customKindChosen() const;

    Controls controls_;
};

} // namespace lumora
