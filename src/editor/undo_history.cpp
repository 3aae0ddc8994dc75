// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/undo_history.h"

#include <algorithm>

namespace lumora {

bool UndoHistory::recordChange(const QString& text) {
    if (undo_restoring_) {
        undo_restoring_ = false;
        return false;
    }
    // The oldest text drops out once all 30 steps are taken.
    std::move_backward(undo_hist_.begin(), undo_hist_.end() - 1, undo_hist_.end());
    undo_hist_[0] = text;
    if (undo_count_ < kDepth)
        ++undo_count_;
    return true;
}

QString UndoHistory::beginUndo() {
    undo_restoring_ = true;
    return undo_hist_[1];
}

void UndoHistory::finishUndo() {
    // The restore may not have changed the field's text, and then nothing consumed the flag.
    undo_restoring_ = false;
    // Entry 30 keeps its text, so the top two entries are now alike.
    std::copy(undo_hist_.begin() + 1, undo_hist_.end(), undo_hist_.begin());
    if (undo_count_ > 0)
        --undo_count_;
}

} // namespace lumora
