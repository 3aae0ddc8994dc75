// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/undo_history.h"
#include "widgets/command_pair.h"

#include <QObject>

#include <functional>

class QLabel;
class QLineEdit;

namespace lumora {

// The message field's change handling and the editing commands that act on the field,
// whichever control has the focus: Undo, Clear All, Cut, Copy, Paste and Select All.
class MessageEditor : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit* field;      // txt_field
        QLabel* count;         // lbl_count
        QLineEdit* customText; // txt_custom: its editing keys act on the field too
        CommandPair undo;
        CommandPair clearAll;
        QAction* cut;
        QAction* copy;
        QAction* paste;
        QAction* selectAll;
    };

    // roomChanged runs inside every change of the field, after the count is shown.
    MessageEditor(const Controls& controls, std::function<void()> roomChanged,
                  QObject* parent = nullptr);

    const UndoHistory& history() const { return history_; }

    void undo();
    void clearAll();
    void cut();
    void copy();
    void paste();
    void selectAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fieldChanged();
    int roomLeft() const;

    Controls c_;
    std::function<void()> roomChanged_;
    UndoHistory history_;
};

} // namespace lumora
