// SPDX-License-Identifier: GPL-3.0-or-later
#include "slot_list.h"

#include "compose/code_page.h"
#include "led/message_interpreter.h"
#include "led/panel_player.h"

#include <QHeaderView>

namespace lumora {
namespace {

enum Column { kSlotColumn, kStatusColumn, kMessageColumn };
// Each top-level row keeps its slot code under this role; codeOf and itemOf read it back, and the
// note lines under a slot carry none.
constexpr int kCodeRole = Qt::UserRole;

// Empty, and any value the switch does not list, falls through to "empty".
QString statusText(SlotStatus status) {
    switch (status) {
    case SlotStatus::Active:
        return SlotList::tr("active");
    case SlotStatus::Deleted:
        return SlotList::tr("deleted");
    case SlotStatus::Empty:
        break;
    }
    return SlotList::tr("empty");
}

// The slot a row stands for, also for the note lines under a slot.
int codeOf(const QTreeWidgetItem* item) {
    // A note line has no code of its own, so the walk climbs to its top-level slot row.
    while (item->parent())
        item = item->parent();
    return item->data(kSlotColumn, kCodeRole).toInt();
}

} // namespace

SlotStatus slotStatus(const DisplaySimulator::Slot& slot) {
    // 'D' decides before the text is looked at, so a deleted slot counts as Deleted even when its
    // text is empty.
    if (slot.status == 'D')
        return SlotStatus::Deleted;
    return slot.text.isEmpty() ? SlotStatus::Empty : SlotStatus::Active;
}

SlotList::SlotList(int characters, QWidget* parent) : QTreeWidget(parent), characters_(characters) {
    setColumnCount(3);
    setHeaderLabels({tr("Slot"), tr("Status"), tr("Message")});
    // Rows cannot be collapsed and show no expand arrows; showSlot expands each slot, so its notes
    // stay in view.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAccessibleName(tr("Message slots"));
    header()->setSectionResizeMode(kSlotColumn, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(kStatusColumn, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    // Rows follow the player's slot order, and code 0 is labelled "10", so the list reads 1 to 10.
    for (const int code : led::PanelPlayer::kSlotOrder) {
        auto* item = new QTreeWidgetItem(this);
        item->setText(kSlotColumn, QString::number(code == 0 ? 10 : code));
        item->setData(kSlotColumn, kCodeRole, code);
    }
    // A click and a keyboard activation both emit; on a note line, codeOf turns it into its slot's
    // code.
    const auto choose = [this](QTreeWidgetItem* item) { emit slotChosen(codeOf(item)); };
    connect(this, &QTreeWidget::itemClicked, this, choose);
    connect(this, &QTreeWidget::itemActivated, this, choose);
}

void SlotList::showSlot(int code, const DisplaySimulator::Slot& slot) {
    // itemOf gives null for a code without a row, and nothing here checks for it, so callers must
    // pass one of the ten codes.
    QTreeWidgetItem* item = itemOf(code);
    item->setText(kStatusColumn, statusText(slotStatus(slot)));
    item->setText(kMessageColumn, decodeMessage(slot.text));
    item->setToolTip(kMessageColumn, item->text(kMessageColumn));
    // The old notes are taken out and deleted before the new ones are added, so showing a slot
    // again never piles up lines.
    qDeleteAll(item->takeChildren());
    for (const QString& note : led::panelNotes(slot.text, characters_)) {
        auto* line = new QTreeWidgetItem(item);
        line->setText(kMessageColumn, note);
        line->setToolTip(kMessageColumn, note);
        QFont font = line->font(kMessageColumn);
        font.setItalic(true);
        line->setFont(kMessageColumn, font);
        line->setForeground(kMessageColumn, palette().brush(QPalette::PlaceholderText));
    }
    item->setExpanded(true);
}

void SlotList::setPlaying(int code) {
    // -1 clears the selection, and so does any code without a row.
    QTreeWidgetItem* item = code < 0 ? nullptr : itemOf(code);
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    scrollToItem(item);
}

QTreeWidgetItem* SlotList::itemOf(int code) const {
    // A linear scan over the ten rows, matching on the stored code rather than on the row number.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        if (item->data(kSlotColumn, kCodeRole).toInt() == code)
            return item;
    }
    return nullptr;
}

} // namespace lumora
