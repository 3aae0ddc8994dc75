// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A backup of the display's ten slots is a folder: slot-01.msg to slot-10.msg, each a message
// file holding exactly the text the display answered (padding included), and the manifest
// lumora-backup.json, written last, which names the format and each slot's status. A folder
// without a readable manifest is no backup.
namespace lumoractl {

inline constexpr char kManifestName[] = "lumora-backup.json";

struct BackupSlot {
    int slot = 0; // 1 to 10
    bool active = true;
    QString text;
};

// "active" or "deleted", as the manifest and the --json object name a slot's status.
QString statusName(bool active);

// slot-01.msg for slot 1.
QString slotFileName(int slot);

// Refuses, before anything is read from the display, a folder that holds a backup or part of
// one, unless force; and a path that is no folder and cannot become one.
void checkBackupTarget(const QString& folder, bool force);
// Writes the ten files and then the manifest, each whole or not at all. A manifest already
// there goes first, so a backup that fails half way never passes for a whole one.
void writeBackup(const QString& folder, const QList<BackupSlot>& backedUp);
// The ten slots of a whole backup; throws Failure for a folder that is missing, no backup, or
// incomplete, and for a slot file whose message a slot could not hold.
QList<BackupSlot> readBackup(const QString& folder);

} // namespace lumoractl
