// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "led/dot_picture.h"
#include "led/panel_settings.h"

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lumora {

class PanelView;

// The display, large, beside the main window: a panel that grows with the window and plays
// what the main window's picture plays; the panel's width and its thermometers' readings;
// pause and start again; and under the panel the notes on what the display is not known to
// do as the panel shows it.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    PreviewWindow(const led::PanelSettings& settings, QWidget* parent = nullptr);

    void setPicture(const led::DotPicture& picture);
    // What plays ("the message field", "preset 6") and its notes.
    void showPlaying(const QString& what, const QStringList& notes);
    // Whether the last change of the settings could be kept for the next start.
    void showSettingsKept(bool kept);

signals:
    void settingsChanged(const led::PanelSettings& settings);
    void pausedChanged(bool paused);
    void startAgainAsked();

protected:
    // The pause is the window's: the main window's picture plays on when it closes.
    void hideEvent(QHideEvent* event) override;

private:
    void emitSettings();

    PanelView* panel_;
    QSpinBox* width_;
    QDoubleSpinBox* outside_;
    QDoubleSpinBox* inside_;
    QPushButton* pause_;
    QPushButton* startAgain_;
    QLabel* playing_;
    QLabel* notes_;
    QLabel* notKept_;
};

} // namespace lumora
