// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/preset_chooser.h"

#include "compose/presets.h"
#include "widgets/design_font.h"
#include "widgets/pick_list.h"
#include "widgets/twips.h"

#include <QKeyEvent>
#include <QPushButton>

namespace lumora {

frm_BuiltNum::frm_BuiltNum(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frm_BuiltNum"));
    setWindowTitle(tr("Preset Messages Selection"));
    setModal(false);
    setFont(designFont());
    setFixedSize(twips(3180), twips(1680));
    move(twips(5250), twips(5085));

    Combo2 = nameAndPlace(new PickList(this), "Combo2", twipsRect(1320, 360, 630, 315));
    Combo2->setAccessibleName(tr("Preset message"));
    OKButton =
        nameAndPlace(new QPushButton(tr("OK"), this), "OKButton", twipsRect(240, 960, 1215, 375));
    CancelButton = nameAndPlace(new QPushButton(tr("Cancel"), this), "CancelButton",
                                twipsRect(1680, 960, 1215, 375));
    // Neither button answers Enter; keyPressEvent keeps Esc from closing the chooser.
    OKButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    QWidget::setTabOrder(Combo2, OKButton);
    QWidget::setTabOrder(OKButton, CancelButton);

    connect(OKButton, &QPushButton::clicked, this, &frm_BuiltNum::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(Combo2, &QComboBox::highlighted, this,
            [this](int position) { emit presetHighlighted(presetIndexAt(position)); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, &frm_BuiltNum::highlightSelected);
    connect(Combo2, &PickList::popupHidden, this, &frm_BuiltNum::highlightSelected);
    load();
}

// A chooser still open when it is destroyed (with the main window) is hidden by QDialog's
// destructor, after this one: the list hides with it, and its signals must no longer reach
// this chooser's handlers.
frm_BuiltNum::~frm_BuiltNum() {
    Combo2->disconnect(this);
}

void frm_BuiltNum::load() {
    Combo2->clear();
    const auto presets = presetMessages();
    for (int index = 0; index < int(presets.size()); ++index)
        Combo2->addEntry(QString::number(index + 1), index);
    Combo2->select(0);
}

void frm_BuiltNum::openChooser() {
    if (!isVisible())
        load();
    show();
    raise();
    activateWindow();
}

void frm_BuiltNum::keyPressEvent(QKeyEvent* event) {
    // A dialog closes on Esc by itself; here no button answers Esc, so Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frm_BuiltNum::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        highlightSelected();
    QDialog::changeEvent(event);
}

void frm_BuiltNum::hideEvent(QHideEvent* event) {
    emit highlightEnded();
    QDialog::hideEvent(event);
}

void frm_BuiltNum::highlightSelected() {
    if (isActiveWindow() && Combo2->hasSelection())
        emit presetHighlighted(presetIndexAt(Combo2->currentIndex()));
}

// An entry's item value is the index of its preset.
int frm_BuiltNum::presetIndexAt(int position) const {
    const int index = Combo2->itemData(position).toInt();
    return index >= 0 && index < int(presetMessages().size()) ? index : -1;
}

void frm_BuiltNum::OKButton_Click() {
    const int index = presetIndexAt(Combo2->currentIndex());
    if (index >= 0)
        emit presetChosen(QString::fromLatin1(presetMessages()[std::size_t(index)]));
    close();
}

} // namespace lumora
