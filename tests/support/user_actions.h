// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QKeySequence>
#include <QString>

// Does what a user does: opens a drop-down list and clicks the entry with that text.
void pickEntry(QComboBox* list, const QString& text);

// Presses keys as the keyboard does: on whatever has the focus in the active window.
void pressKeys(const QKeySequence& keys);
