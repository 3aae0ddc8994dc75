// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace lumora {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

QString TextBox::admitted(const QString& input, qsizetype replaced) const {
    QString taken = filter_ ? filter_(input) : input;
    if (limit_ >= 0) {
        const qsizetype kept = text().size() - replaced;
        taken.truncate(std::max<qsizetype>(0, limit_ - kept));
    }
    return taken;
}

void TextBox::enter(const QString& input) {
    const QString taken = admitted(input, selectedText().size());
    if (taken.isEmpty() && !input.isEmpty())
        return;
    insert(taken);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // The line edit inserts a key's text; keys that edit or move (Backspace, Enter, arrows)
    // act on their key code, so an emptied text leaves them working.
    const QString typed = event->text();
    const QString taken = admitted(typed, selectedText().size());
    if (taken == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent trimmed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), taken,
                      event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&trimmed);
    event->setAccepted(trimmed.isAccepted());
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    const QString taken = admitted(committed, selectedText().size());
    if (taken == committed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent trimmed(event->preeditString(), event->attributes());
    trimmed.setCommitString(taken, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&trimmed);
    event->setAccepted(trimmed.isAccepted());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // On X11 the middle button pastes the primary selection at the place it clicked, as the
    // line edit itself would, but through the rules.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        enter(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    // A drop goes in at the place it falls, without replacing the selection.
    const QString dropped = event->mimeData()->text();
    const QString taken = admitted(dropped, 0);
    if (taken == dropped) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (taken.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData takenData;
    takenData.setText(taken);
    QDropEvent trimmed(event->position(), event->possibleActions(), &takenData, event->buttons(),
                       event->modifiers(), event->type());
    QLineEdit::dropEvent(&trimmed);
    // As a move the source would delete all it offered, the part left out too; as a copy it
    // keeps it.
    if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    event->setAccepted(trimmed.isAccepted());
}

bool TextBox::event(QEvent* event) {
    // The line edit drops the selection of a box without the focus whenever its window comes
    // to the front again, after a message box for one; the kept selection stays.
    if (event->type() == QEvent::WindowActivate)
        return QWidget::event(event); // NOLINT(bugprone-parent-virtual-call): skips it on purpose
    return QLineEdit::event(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = int(selectedText().size());
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (length > 0 && !hasSelectedText()) {
        if (caretAtStart)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }
}

} // namespace lumora
