// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/panel_player.h"
#include "led/panel_settings.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QLineEdit;

namespace lumora {

class PanelView;
class PreviewWindow;

// The display beside the editor. The main window's picture of the display plays the message
// field as the display will, following every change of the field at once; while a preset is
// highlighted in the preset chooser, it plays that preset instead. The preview window plays
// the same, larger, with the panel's width and thermometers as the user sets them (kept
// between runs).
class FieldPreview : public QObject {
    Q_OBJECT
public:
    FieldPreview(QLineEdit* field, PanelView* picture, QWidget* window);

    // An index into presetMessages(); -1, for an entry that names no preset, changes nothing.
    void showPreset(int index);
    void showField();
    void openPreviewWindow();
    void closePreviewWindow();

    led::PanelPlayer& player() { return player_; }

private:
    void fieldChanged();
    void applySettings(const led::PanelSettings& settings);
    void showPicture();
    void showWhatPlays();
    QByteArray playedMessage() const;

    QLineEdit* field_;
    PanelView* picture_;
    QWidget* window_;
    led::PanelSettings settings_;
    led::PanelPlayer player_;
    std::optional<int> preset_;
    QPointer<PreviewWindow> preview_;
};

} // namespace lumora
