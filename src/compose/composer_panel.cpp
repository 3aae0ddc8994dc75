// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/composer_panel.h"

#include "compose/accepted_input.h"
#include "compose/command_language.h"
#include "compose/panel_rules.h"
#include "widgets/message_box.h"
#include "widgets/pick_list.h"
#include "widgets/text_box.h"

#include <QLabel>

namespace lumora {

ComposerPanel::ComposerPanel(const Controls& controls, QObject* parent)
    : QObject(parent), controls_(controls) {
    // The limit refuses input past it; a lower limit leaves a longer text as it is (Add still
    // appends all of it).
    controls_.customText->setInputFilter(acceptedInput);
    controls_.customText->setInputLimit(0);
    connect(controls_.contentList, &PickList::picked, this, &ComposerPanel::contentKindChosen);
    connect(controls_.effectList, &PickList::picked, this, &ComposerPanel::effectChosen);
    connect(controls_.customText, &QLineEdit::textChanged, this, &ComposerPanel::customTextChanged);
}

int ComposerPanel::deriveLimit() const {
    return customTextLimit(controls_.effectList->itemValue(), controls_.messageField->roomLeft());
}

void ComposerPanel::setLimit(int limit) {
    controls_.customText->setInputLimit(limit);
    controls_.customText->setEnabled(limit != 0);
}

void ComposerPanel::showCount(bool floored) {
    int count = controls_.customText->inputLimit() - int(controls_.customText->text().size());
    if (floored)
        count = std::max(0, count);
    controls_.customCount->setText(QString::number(count));
}

bool ComposerPanel::customKindChosen() const {
    return controls_.contentList->itemValue() == kCustomTextContent;
}

void ComposerPanel::UpdateCustomLimit() {
    setLimit(deriveLimit());
    showCount(true);
}

void ComposerPanel::contentKindChosen() {
    if (customKindChosen()) {
        setLimit(deriveLimit());
        controls_.customText->clear();
        controls_.customText->show();
        controls_.customCount->show();
        showCount(false);
    } else {
        controls_.customText->hide();
        controls_.customCount->hide();
        controls_.customText->setEnabled(controls_.customText->inputLimit() != 0);
    }
}

void ComposerPanel::effectChosen() {
    if (controls_.customText->text().size() > kShortEffectTextLength) {
        // Only "Running", the first entry, can show a long custom text. Selecting it again
        // brings this rule back once more, now with nothing to refuse.
        if (controls_.effectList->currentIndex() != 0) {
            showMessageBox(controls_.customText->window(), QString::fromLatin1(kDisplayBoxTitle),
                           {longCustomTextText()}, BoxIcon::Warning);
            controls_.effectList->select(0);
        }
        return;
    }
    const bool clearAll = controls_.effectList->itemValue() == kClearAllEffect;
    controls_.contentList->setEnabled(!clearAll);
    controls_.customText->setEnabled(!clearAll);
    if (!customKindChosen())
        return;
    // Right after an effect choice the count may go below zero, and shows so.
    setLimit(deriveLimit());
    showCount(false);
}

void ComposerPanel::customTextChanged() {
    showCount(true);
}

} // namespace lumora
