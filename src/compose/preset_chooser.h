// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;

namespace lumora {

class PickList;

// The modeless chooser of the ten preset messages. OK hands the chosen preset to whoever
// listens and closes; Cancel and the close box just close.
class frm_BuiltNum : public QDialog {
    Q_OBJECT
public:
    explicit frm_BuiltNum(QWidget* parent = nullptr);
    ~frm_BuiltNum() override;

    // Shows the chooser; an opening after a close starts again at entry "1", while a chooser
    // already open keeps its selection and comes to the front.
    void openChooser();

signals:
    void presetChosen(const QString& text);
    // When the chooser becomes the active window or its list changes: the preset its list
    // highlights, the selected one or, while the list is open, the one under the pointer or
    // the keys. The highlight ends when the chooser closes; the main window ends it too when
    // the user goes back to it, but not the preview, where a highlighted preset can be paused
    // or started again.
    void presetHighlighted(int index);
    void highlightEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void load();
    void OKButton_Click();
    // The index into presetMessages() of an entry of the list; -1 for none.
    int presetIndexAt(int position) const;
    void highlightSelected();

    PickList* Combo2 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

} // namespace lumora
