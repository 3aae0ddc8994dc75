// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>

namespace lumora {

// A one-line text box that holds to its input rules whichever way text comes in: typed,
// committed by an input method, entered by a command (the pastes), pasted with the middle
// button from the X11 primary selection, or dropped. Its input filter says what part of such
// a text the box takes; its input limit then refuses characters past it, but unlike the
// maximum length it never cuts what the box already holds. An input the box takes nothing of
// changes nothing, not even the selection. The box also keeps its selection when the focus
// leaves it, so that commands acting on it from elsewhere find the text the user selected.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using InputFilter = std::function<QString(const QString& input)>;

    explicit TextBox(QWidget* parent = nullptr);

    void setInputFilter(InputFilter filter) { filter_ = std::move(filter); }
    // Below 0, as at first, only the maximum length limits the box.
    void setInputLimit(int limit) { limit_ = limit; }
    int inputLimit() const { return limit_; }

    // How many more characters the box takes: its maximum length less the length of its text.
    int roomLeft() const { return maxLength() - int(text().size()); }

    // Text the user puts in the place of the selection (or at the caret); empty text just
    // deletes the selection.
    void enter(const QString& input);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What the box takes of input that replaces `replaced` characters of its text.
    QString admitted(const QString& input, qsizetype replaced) const;

    InputFilter filter_;
    int limit_ = -1;
};

} // namespace lumora
