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
    : QObject(parent), controls_(controls), roomChanged_(std::move(roomChanged)) {
    connect(controls_.field, &QLineEdit::textChanged, this, &MessageEditor::fieldChanged);
    controls_.field->setInputFilter(acceptedInput);
    // The line edits' own undo, clipboard and select-all keys would bypass the history, and
    // some of their keys are the window's shortcuts (Ctrl+U empties a line edit on X11); the
    // window's commands take those keys instead, and the field's context menu offers them.
    for (TextBox* box : {controls_.field, controls_.customText})
        box->installEventFilter(this);
    controls_.field->setContextMenuPolicy(Qt::ActionsContextMenu);
    controls_.field->addActions({controls_.undo.menuItem, controls_.cut, controls_.copy,
                                 controls_.paste, controls_.selectAll});
    controls_.customText->setContextMenuPolicy(Qt::NoContextMenu);
}

void MessageEditor::fieldChanged() {
    if (history_.recordChange(controls_.field->text()))
        controls_.undo.setEnabled(true);
    const int room = controls_.field->roomLeft();
    controls_.count->setText(QString::number(room));
    roomChanged_();
    QPalette palette = controls_.count->palette();
    palette.setColor(QPalette::WindowText,
                     room < kWarningRoom ? QColor(255, 0, 0) : QColor(0, 0, 0));
    controls_.count->setPalette(palette);
    controls_.clearAll.setEnabled(!controls_.field->text().isEmpty());
    controls_.field->setFocus();
    controls_.field->deselect();
    controls_.field->setCursorPosition(int(controls_.field->text().size()));
}

void MessageEditor::undo() {
    const QString earlier = history_.beginUndo();
    controls_.field->setText(earlier);
    history_.finishUndo();
    if (history_.undo_count() == 0)
        controls_.undo.setEnabled(false);
}

void MessageEditor::clearAll() {
    controls_.field->setText(QString());
    controls_.clearAll.setEnabled(false);
}

void MessageEditor::copy() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (controls_.field->hasSelectedText())
        clipboard->setText(controls_.field->selectedText());
}

void MessageEditor::cut() {
    copy();
    if (controls_.field->hasSelectedText())
        controls_.field->insert(QString());
}

void MessageEditor::paste() {
    controls_.field->enter(QApplication::clipboard()->text());
}

void MessageEditor::selectAll() {
    controls_.field->selectAll();
}

std::optional<QAction*> MessageEditor::commandOf(const QKeyEvent& key) const {
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QAction* command : controls_.windowCommands) {
        if (command->shortcuts().contains(pressed))
            return command;
    }
    // The other keys of the Edit commands on this platform, such as Shift+Insert for Paste.
    const std::pair<QKeySequence::StandardKey, QAction*> editKeys[] = {
        {QKeySequence::Undo, controls_.undo.menuItem},
        {QKeySequence::Redo, nullptr},
        {QKeySequence::Cut, controls_.cut},
        {QKeySequence::Copy, controls_.copy},
        {QKeySequence::Paste, controls_.paste},
        {QKeySequence::SelectAll, controls_.selectAll},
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
