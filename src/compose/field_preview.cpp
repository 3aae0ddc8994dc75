// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/field_preview.h"

#include "compose/code_page.h"
#include "compose/presets.h"
#include "compose/preview_window.h"
#include "led/message_interpreter.h"
#include "widgets/panel_view.h"

#include <QLineEdit>

namespace lumora {
namespace {

// What plays is played as the display plays one slot alone.
constexpr int kShownSlot = 1;

} // namespace

// settings_ is declared before player_, so it is loaded first and its characters can seed the
// player in this initialiser list.
FieldPreview::FieldPreview(QLineEdit* field, PanelView* picture, QWidget* window)
    : QObject(window), field_(field), picture_(picture), window_(window),
      settings_(led::loadPanelSettings()), player_(settings_.characters) {
    player_.setTemperatures(settings_.outsideTemperature, settings_.insideTemperature);
    connect(&player_, &led::PanelPlayer::pictureChanged, this, &FieldPreview::showPicture);
    connect(field_, &QLineEdit::textChanged, this, &FieldPreview::fieldChanged);
    // The slot holds the field's text before play starts, and playAlone keeps the player on that
    // one slot. showPicture then paints the first picture without waiting for pictureChanged.
    player_.setSlot(kShownSlot, true, playedMessage());
    player_.playAlone(kShownSlot);
    player_.start();
    showPicture();
}

void FieldPreview::showPreset(int index) {
    // Out-of-range indexes, -1 among them, and the preset already shown are ignored, so
    // highlighting the same entry again does not restart its play.
    if (index < 0 || index >= int(presetMessages().size()) || preset_ == index)
        return;
    preset_ = index;
    player_.setSlot(kShownSlot, true, playedMessage());
    showWhatPlays();
}

void FieldPreview::showField() {
    // Only a switch back from a preset reloads the slot; while the field is already shown there is
    // nothing to do.
    if (!preset_)
        return;
    preset_.reset();
    player_.setSlot(kShownSlot, true, playedMessage());
    showWhatPlays();
}

void FieldPreview::openPreviewWindow() {
    // The window is built once and reused. If it is ever destroyed, QPointer turns preview_ null
    // and the next call builds it again.
    if (!preview_) {
        preview_ = new PreviewWindow(settings_, window_);
        connect(preview_, &PreviewWindow::settingsChanged, this, &FieldPreview::applySettings);
        connect(preview_, &PreviewWindow::pausedChanged, &player_, &led::PanelPlayer::setPaused);
        connect(preview_, &PreviewWindow::startAgainAsked, this,
                [this] { player_.playAlone(kShownSlot); });
        preview_->setPicture(player_.picture());
    }
    preview_->show();
    // This comes after show() because showWhatPlays does nothing while the window is hidden.
    showWhatPlays();
    preview_->raise();
    preview_->activateWindow();
}

void FieldPreview::closePreviewWindow() {
    if (preview_)
        preview_->close();
}

void FieldPreview::fieldChanged() {
    // While a preset plays, edits of the field leave the player alone; showField loads the field's
    // current text later.
    if (preset_)
        return;
    player_.editSlot(kShownSlot, playedMessage());
    showWhatPlays();
}

void FieldPreview::applySettings(const led::PanelSettings& settings) {
    // The new settings and the ones held until now both go to savePanelSettings. Its result tells
    // the preview window whether they were kept. Only the preview window's signal reaches this
    // method, so preview_ is set here.
    const bool kept = led::savePanelSettings(settings, settings_);
    settings_ = settings;
    player_.setCharacters(settings.characters);
    player_.setTemperatures(settings.outsideTemperature, settings.insideTemperature);
    preview_->showSettingsKept(kept);
    showWhatPlays();
}

void FieldPreview::showPicture() {
    // Each new picture goes to the main window's view and, when the preview window exists, to that
    // window too.
    picture_->setPicture(player_.picture());
    if (preview_)
        preview_->setPicture(player_.picture());
}

void FieldPreview::showWhatPlays() {
    if (!preview_ || !preview_->isVisible())
        return;
    // Presets are numbered from 1, as the chooser lists them: index 0 reads "preset 1".
    const QString what = preset_ ? tr("preset %1").arg(*preset_ + 1) : tr("the message field");
    preview_->showPlaying(what, led::panelNotes(playedMessage(), settings_.characters));
}

QByteArray FieldPreview::playedMessage() const {
    // A preset's bytes play as stored. The field's text is encoded to the message code page, so
    // characters it cannot hold play as "?".
    if (preset_)
        return QByteArray(presetMessages()[std::size_t(*preset_)]);
    return encodeMessage(field_->text());
}

} // namespace lumora
