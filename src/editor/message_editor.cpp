// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/message_editor.h"

#include "compose/accepted_input.h"
#include "widgets/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>

namespace lumora {
namespace {

// Below this much room the count turns red.
constexpr int kWarningRoom = 10;

} // namespace

MessageEditor::MessageEditor(const Controls& controls, std::function<void()> roomChanged,
                             QObject* parent)
    : QObject(parent), c_(controls), roomChanged_(std::move(roomChanged)) {
    connect(c_.field, &QLineEdit::textChanged, this, &MessageEditor::fieldChanged);
    c_.field->setInputFilter(acceptedInput);
    // The line edits' own undo, clipboard and select-all keys would bypass the history, and
    // some of their keys are the window's shortcuts (Ctrl+U empties a line edit on X11); the
    // window's commands take those keys instead, and the field's context menu offers them.
    for (TextBox* box : {c_.field, c_.customText})
        box->installEventFilter(this);
    c_.field->setContextMenuPolicy(Qt::ActionsContextMenu);
    c_.field->addActions({c_.undo.menuItem, c_.cut, c_.copy, c_.paste, c_.selectAll});
    c_.customText->setContextMenuPolicy(Qt::NoContextMenu);
}

void MessageEditor::fieldChanged() {
    if (history_.recordChange(c_.field->text()))
        c_.undo.setEnabled(true);
    const int room = c_.field->roomLeft();
    c_.count->setText(QString::number(room));
    roomChanged_();
    QPalette palette = c_.count->palette();
    palette.setColor(QPalette::WindowText,
                     room < kWarningRoom ? QColor(255, 0, 0) : QColor(0, 0, 0));
    c_.count->setPalette(palette);
    c_.clearAll.setEnabled(!c_.field->text().isEmpty());
    c_.field->setFocus();
    c_.field->deselect();
    c_.field->setCursorPosition(int(c_.field->text().size()));
}

void MessageEditor::undo() {
    const QString earlier = history_.beginUndo();
    c_.field->setText(earlier);
    history_.finishUndo();
    if (history_.undo_count() == 0)
        c_.undo.setEnabled(false);
}

void MessageEditor::clearAll() {
    c_.field->setText(QString());
    c_.clearAll.setEnabled(false);
}

void MessageEditor::copy() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (c_.field->hasSelectedText())
        clipboard->setText(c_.field->selectedText());
}

void MessageEditor::cut() {
    copy();
    if (c_.field->hasSelectedText())
        c_.field->insert(QString());
}

void MessageEditor::paste() {
    c_.field->enter(QApplication::clipboard()->text());
}

void MessageEditor::selectAll() {
    c_.field->selectAll();
}

std::optional<QAction*> MessageEditor::commandOf(const QKeyEvent& key) const {
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QAction* command : c_.windowCommands) {
        if (command->shortcuts().contains(pressed))
            return command;
    }
    // The other keys of the Edit commands on this platform, such as Shift+Insert for Paste.
    const std::pair<QKeySequence::StandardKey, QAction*> editKeys[] = {
        {QKeySequence::Undo, c_.undo.menuItem},
        {QKeySequence::Redo, nullptr},
        {QKeySequence::Cut, c_.cut},
        {QKeySequence::Copy, c_.copy},
        {QKeySequence::Paste, c_.paste},
        {QKeySequence::SelectAll, c_.selectAll},
    };
    for (const auto& [standardKey, command] : editKeys) {
        if (key.matches(standardKey))
            return command;
    }
    return std::nullopt;
}

bool MessageEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const std::optional<QAction*> command = commandOf(*static_cast<QKeyEvent*>(event));
    if (!command)
        return QObject::eventFilter(watched, event);
    // Claiming the override keeps the key from the shortcut map, so it arrives here as a key
    // press and runs the command once, exactly as the menu item would; a disabled command
    // swallows its key, and the box does nothing with it either.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    else if (*command && (*command)->isEnabled())
        (*command)->trigger();
    return true;
}

} // namespace lumora
