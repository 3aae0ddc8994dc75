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
    : QObject(parent), c_(controls) {
    // The limit refuses input past it; a lower limit leaves a longer text as it is (Add still
    // appends all of it).
    c_.customText->setInputFilter(acceptedInput);
    c_.customText->setInputLimit(0);
    connect(c_.contentList, &PickList::picked, this, &ComposerPanel::contentKindChosen);
    connect(c_.effectList, &PickList::picked, this, &ComposerPanel::effectChosen);
    connect(c_.customText, &QLineEdit::textChanged, this, &ComposerPanel::customTextChanged);
}

int ComposerPanel::deriveLimit() const {
    return customTextLimit(c_.effectList->itemValue(), c_.messageField->roomLeft());
}

void ComposerPanel::setLimit(int limit) {
    c_.customText->setInputLimit(limit);
    c_.customText->setEnabled(limit != 0);
}

void ComposerPanel::showCount(bool floored) {
    int count = c_.customText->inputLimit() - int(c_.customText->text().size());
    if (floored)
        count = std::max(0, count);
    c_.customCount->setText(QString::number(count));
}

bool ComposerPanel::customKindChosen() const {
    return c_.contentList->itemValue() == kCustomTextContent;
}

void ComposerPanel::UpdateCustomLimit() {
    setLimit(deriveLimit());
    showCount(true);
}

void ComposerPanel::contentKindChosen() {
    if (customKindChosen()) {
        setLimit(deriveLimit());
        c_.customText->clear();
        c_.customText->show();
        c_.customCount->show();
        showCount(false);
    } else {
        c_.customText->hide();
        c_.customCount->hide();
        c_.customText->setEnabled(c_.customText->inputLimit() != 0);
    }
}

void ComposerPanel::effectChosen() {
    if (c_.customText->text().size() > kShortEffectTextLength) {
        // Only "Running", the first entry, can show a long custom text. Selecting it again
        // brings this rule back once more, now with nothing to refuse.
        if (c_.effectList->currentIndex() != 0) {
            showMessageBox(c_.customText->window(), QString::fromLatin1(kDisplayBoxTitle),
                           {QStringLiteral("The custom text is longer than 8 symbols! Only "
                                           "Running text effect is available.")},
                           BoxIcon::Warning);
            c_.effectList->select(0);
        }
        return;
    }
    const bool clearAll = c_.effectList->itemValue() == kClearAllEffect;
    c_.contentList->setEnabled(!clearAll);
    c_.customText->setEnabled(!clearAll);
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
