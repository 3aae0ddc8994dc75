// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace lumora {

// The message field's undo history: up to 30 earlier texts. Entry 0 is the field's text as of
// the latest recorded change, entry k the text k changes before that.
class UndoHistory {
public:
    static constexpr int kDepth = 30;

    // Records a change of the field. The change that an undo's own restore causes is not
    // recorded; returns whether this one was.
    bool recordChange(const QString& text);

    // An undo in two halves around the assignment of the restored text to the field: begin
    // returns the text to restore and marks the coming change as a restore; finish drops the
    // undone step.
    QString beginUndo();
    void finishUndo();

    qint16 undo_count() const { return undo_count_; }
    bool undo_restoring() const { return undo_restoring_; }

private:
    std::array<QString, kDepth + 1> undo_hist_;
    qint16 undo_count_ = 0;
    bool undo_restoring_ = false;
};

} // namespace lumora
