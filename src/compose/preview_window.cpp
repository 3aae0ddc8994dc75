// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/preview_window.h"

#include "widgets/panel_view.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lumora {
namespace {

QDoubleSpinBox* makeThermometer(double celsius, const char* name, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(-led::kHighestTemperature, led::kHighestTemperature);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(PreviewWindow::tr(" °C"));
    box->setValue(celsius);
    return box;
}

} // namespace

PreviewWindow::PreviewWindow(const led::PanelSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), panel_(new PanelView(settings.characters, this)),
      width_(new QSpinBox(this)),
      outside_(makeThermometer(settings.outsideTemperature, "outsideTemperature", this)),
      inside_(makeThermometer(settings.insideTemperature, "insideTemperature", this)),
      pause_(new QPushButton(tr("&Pause"), this)),
      startAgain_(new QPushButton(tr("&Start again"), this)), playing_(new QLabel(this)),
      notes_(new QLabel(this)), notKept_(new QLabel(tr("These settings could not be kept for the "
                                                       "next start: the configuration folder "
                                                       "cannot be written."),
                                                    this)) {
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(tr("Lumora preview"));
    panel_->setObjectName(QStringLiteral("panel"));
    width_->setObjectName(QStringLiteral("panelWidth"));
    width_->setRange(1, led::kMostCharacters);
    width_->setValue(settings.characters);
    width_->setSuffix(tr(" characters"));
    width_->setToolTip(tr("How many characters the display shows side by side"));
    outside_->setToolTip(tr("What the outside thermometer reads"));
    inside_->setToolTip(tr("What the inside thermometer reads"));
    pause_->setObjectName(QStringLiteral("pause"));
    pause_->setCheckable(true);
    pause_->setToolTip(tr("Hold the picture where it is"));
    startAgain_->setObjectName(QStringLiteral("startAgain"));
    startAgain_->setToolTip(tr("Play the message from its beginning"));
    playing_->setObjectName(QStringLiteral("playing"));
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notKept_->setObjectName(QStringLiteral("settingsNotKept"));
    notKept_->setWordWrap(true);
    notKept_->hide();
    // A number typed digit by digit is one change, taken when the box is left or Enter pressed.
    for (QAbstractSpinBox* box :
         std::initializer_list<QAbstractSpinBox*>{width_, outside_, inside_})
        box->setKeyboardTracking(false);

    auto* settingsForm = new QFormLayout;
    settingsForm->addRow(tr("Panel &width:"), width_);
    settingsForm->addRow(tr("&Outside:"), outside_);
    settingsForm->addRow(tr("&Inside:"), inside_);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(pause_);
    buttons->addWidget(startAgain_);
    buttons->addStretch();
    auto* controls = new QHBoxLayout;
    controls->addLayout(settingsForm);
    controls->addStretch();
    controls->addLayout(buttons);
    // A message can raise a note for each of its frames and codes, and a note quotes its
    // frame, which can be one long word: they scroll within a few lines, so that the window
    // keeps the size the user gave it and its controls stay in sight.
    constexpr int kNoteLinesShown = 4;
    auto* notesArea = new QScrollArea(this);
    notesArea->setWidget(notes_);
    notesArea->setWidgetResizable(true);
    notesArea->setFrameShape(QFrame::NoFrame);
    notesArea->setMaximumHeight(kNoteLinesShown * notes_->fontMetrics().lineSpacing());
    notesArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    // The panel takes what room the window gives; its dots grow as far as its width lets them.
    layout->addWidget(panel_, 1);
    layout->addWidget(playing_);
    layout->addWidget(notesArea);
    layout->addLayout(controls);
    layout->addWidget(notKept_);
    // A narrow panel has large dots at this width, and would make the window taller than the
    // screen: it opens no larger than the screen has room for.
    const QSize wanted(800, layout->totalHeightForWidth(800));
    resize(wanted.boundedTo(screen()->availableGeometry().size()));

    connect(width_, &QSpinBox::valueChanged, this, &PreviewWindow::emitSettings);
    connect(outside_, &QDoubleSpinBox::valueChanged, this, &PreviewWindow::emitSettings);
    connect(inside_, &QDoubleSpinBox::valueChanged, this, &PreviewWindow::emitSettings);
    connect(pause_, &QPushButton::toggled, this, [this](bool paused) {
        pause_->setText(paused ? tr("&Play") : tr("&Pause"));
        emit pausedChanged(paused);
    });
    connect(startAgain_, &QPushButton::clicked, this, &PreviewWindow::startAgainAsked);
}

void PreviewWindow::setPicture(const led::DotPicture& picture) {
    panel_->setPicture(picture);
}

void PreviewWindow::showPlaying(const QString& what, const QStringList& notes) {
    playing_->setText(tr("Playing %1.").arg(what));
    notes_->setText(notes.isEmpty() ? tr("The display is known to play all of it as shown.")
                                    : notes.join(QLatin1Char('\n')));
}

void PreviewWindow::showSettingsKept(bool kept) {
    notKept_->setVisible(!kept);
}

void PreviewWindow::hideEvent(QHideEvent* event) {
    pause_->setChecked(false);
    QWidget::hideEvent(event);
}

void PreviewWindow::emitSettings() {
    emit settingsChanged({width_->value(), outside_->value(), inside_->value()});
}

} // namespace lumora
