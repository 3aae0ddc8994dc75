// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator_window.h"

#include "slot_list.h"
#include "widgets/panel_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora {
namespace {

// What the thermometers show, marked "(default)" where that equals the simulator's own value.
QString thermometers(const led::PanelSettings& settings) {
    const led::PanelSettings defaults;
    const auto reading = [](double celsius, double byDefault) {
        const QString shown = SimulatorWindow::tr("%1 °C").arg(celsius, 0, 'f', 1);
        return celsius == byDefault ? SimulatorWindow::tr("%1 (default)").arg(shown) : shown;
    };
    return SimulatorWindow::tr("Thermometers: outside %1, inside %2")
        .arg(reading(settings.outsideTemperature, defaults.outsideTemperature),
             reading(settings.insideTemperature, defaults.insideTemperature));
}

} // namespace

SimulatorWindow::SimulatorWindow(DisplaySimulator& display, const WindowSettings& settings,
                                 QWidget* parent)
    : QWidget(parent), display_(display), player_(settings.panel.characters),
      panel_(new PanelView(settings.panel.characters, this)),
      slotList_(new SlotList(settings.panel.characters, this)),
      playAll_(new QPushButton(tr("&Play all"), this)) {
    setWindowTitle(tr("Lumora display simulator"));
    panel_->setObjectName(QStringLiteral("panel"));
    slotList_->setObjectName(QStringLiteral("slotList"));
    playAll_->setObjectName(QStringLiteral("playAll"));
    playAll_->setToolTip(tr("Play the active slots in slot order, over and over"));
    auto* port =
        new QLabel(tr("Lumora's port: %1")
                       .arg(settings.lumoraPort.isEmpty() ? display.path() : settings.lumoraPort),
                   this);
    port->setObjectName(QStringLiteral("port"));
    port->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* temperatures = new QLabel(thermometers(settings.panel), this);
    temperatures->setObjectName(QStringLiteral("thermometers"));
    // In a narrow window the status lines break between words rather than lose their ends.
    for (QLabel* line : {port, temperatures})
        line->setWordWrap(true);

    auto* labels = new QVBoxLayout;
    labels->addWidget(port);
    labels->addWidget(temperatures);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(labels, 1);
    bottom->addWidget(playAll_, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_);
    layout->addWidget(slotList_, 1);
    layout->addLayout(bottom);
    // Qt's own minimum counts each status line once; at the narrowest width they break into
    // more lines, and the window's minimum is tall enough for all of them.
    const int narrowest = layout->totalMinimumSize().width();
    setMinimumSize(narrowest, layout->totalMinimumHeightForWidth(narrowest));
    resize(800, 400);

    player_.setTemperatures(settings.panel.outsideTemperature, settings.panel.insideTemperature);
    connect(&player_, &led::PanelPlayer::pictureChanged, panel_,
            [this] { panel_->setPicture(player_.picture()); });
    connect(&player_, &led::PanelPlayer::currentSlotChanged, slotList_, &SlotList::setPlaying);
    connect(slotList_, &SlotList::slotChosen, this, [this](int code) {
        player_.playAlone(code);
        showPlayMode();
    });
    connect(playAll_, &QPushButton::clicked, this, [this] {
        player_.playAll();
        showPlayMode();
    });
    connect(&display_, &DisplaySimulator::slotChanged, this, &SimulatorWindow::onSlotChanged);

    for (const int code : led::PanelPlayer::kSlotOrder)
        showSlot(code);
    player_.playAll();
    showPlayMode();
    player_.start();
}

void SimulatorWindow::showSlot(int code) {
    const DisplaySimulator::Slot slot = display_.slot(code);
    slotList_->showSlot(code, slot);
    player_.setSlot(code, slotStatus(slot) == SlotStatus::Active, slot.text);
}

// A message that arrives plays at once: alone when one slot was playing alone, otherwise the
// loop goes on from it.
void SimulatorWindow::onSlotChanged(int code) {
    showSlot(code);
    if (slotStatus(display_.slot(code)) != SlotStatus::Active)
        return;
    if (player_.playsAlone())
        player_.playAlone(code);
    else
        player_.playAll(code);
}

// Play all is there to leave a slot playing alone.
void SimulatorWindow::showPlayMode() {
    playAll_->setEnabled(player_.playsAlone());
}

} // namespace lumora
