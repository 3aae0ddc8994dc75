// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/undo_history.h"
#include "widgets/command_pair.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;

namespace lumora {

class TextBox;

// The message field's change handling and the editing commands that act on the field,
// whichever control has the focus: Undo, Clear All, Cut, Copy, Paste and Select All.
class MessageEditor : public QObject {
    Q_OBJECT
public:
    struct Controls {
        TextBox* field;      // txt_field
        QLabel* count;       // lbl_count
        TextBox* customText; // txt_custom: its editing keys act on the field too
        CommandPair undo;
        CommandPair clearAll;
        QAction* cut;
        QAction* copy;
        QAction* paste;
        QAction* selectAll;
        // Every menu item of the window: in both boxes their shortcuts run them, never a key
        // binding of the box itself.
        QList<QAction*> windowCommands;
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
    // The command a key runs in either box, when the key is not the box's own: null for a
    // key that runs nothing there.
    std::optional<QAction*> commandOf(const QKeyEvent& key) const;
    void fieldChanged();

    Controls controls_;
    std::function<void()> roomChanged_;
    UndoHistory history_;
};

} // namespace lumora
