// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/message_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace lumora {
namespace {

// Below this much room the count turns red.
constexpr int kWarningRoom = 10;

// The message is one line: pasted text ends at its first line break.
QString firstLine(const QString& text) {
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

} // namespace

MessageEditor::MessageEditor(const Controls& controls, std::function<void()> roomChanged,
                             QObject* parent)
    : QObject(parent), c_(controls), roomChanged_(std::move(roomChanged)) {
    connect(c_.field, &QLineEdit::textChanged, this, &MessageEditor::fieldChanged);
    // The line edits' own undo, clipboard and select-all keys would bypass the history; the
    // Edit menu's commands take those keys instead, and the field's context menu offers them.
    for (QLineEdit* box : {c_.field, c_.customText})
        box->installEventFilter(this);
    c_.field->setContextMenuPolicy(Qt::ActionsContextMenu);
    c_.field->addActions({c_.undo.menuItem, c_.cut, c_.copy, c_.paste, c_.selectAll});
    c_.customText->setContextMenuPolicy(Qt::NoContextMenu);
}

int MessageEditor::roomLeft() const {
    return c_.field->maxLength() - int(c_.field->text().size());
}

void MessageEditor::fieldChanged() {
    if (history_.recordChange(c_.field->text()))
        c_.undo.setEnabled(true);
    const int room = roomLeft();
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
    // insert() replaces the selection and keeps only as much as fits the field.
    c_.field->insert(firstLine(QApplication::clipboard()->text()));
}

void MessageEditor::selectAll() {
    c_.field->selectAll();
}

bool MessageEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::pair<QKeySequence::StandardKey, QAction*> commands[] = {
        {QKeySequence::Undo, c_.undo.menuItem},
        {QKeySequence::Redo, nullptr},
        {QKeySequence::Cut, c_.cut},
        {QKeySequence::Copy, c_.copy},
        {QKeySequence::Paste, c_.paste},
        {QKeySequence::SelectAll, c_.selectAll},
    };
    for (const auto& [standardKey, command] : commands) {
        if (!key->matches(standardKey))
            continue;
        // Claiming the override keeps the key from the shortcut map, so it arrives here as a
        // key press and runs the command once; a disabled command (Undo with no history)
        // swallows its key.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else if (command && command->isEnabled())
            command->trigger();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumora
