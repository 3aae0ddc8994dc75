// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup_format.h"

#include <QList>
#include <QString>
#include <QStringList>

// Where a backup lies: the folder and its files (backup_format.h says what they hold). The
// folder the user names may be a link to a folder; inside it, a backup is regular files only.
// Nothing here follows a link inside the folder, writes outside it, or reads more of a file
// than a backup's file can be.
namespace lumoractl {

// Refuses, before anything is read from the display: a path that is no folder; anything but a
// regular file where a backup file goes (a link, a folder), named; a folder that holds a
// backup or part of one, unless force; and with force, a folder that holds anything beside its
// backup. Makes the folders above the target.
void checkBackupTarget(const QString& folder, bool force);

// Writes the backup whole into a new folder beside the target, then puts it in place in one
// step: as the target when there is none, in exchange for the old backup with force (which is
// then removed), or file by file, the manifest last, into a folder that holds no backup. On any
// failure nothing is left of the new backup and an old one is as it was. Returns the place of
// an old backup that could not be removed after the exchange, empty when there is none.
QString writeBackup(const QString& folder, const QList<BackupSlot>& kept, bool force);

struct Backup {
    QList<BackupSlot> kept;
    // The slot files whose content differs from the digest the manifest recorded.
    QStringList changed;
};
// The ten slots of a whole backup, every file checked. Throws Failure for a folder that is
// missing (no input), and as bad data for one that is no backup, is incomplete, or holds a
// link or anything but a regular file, a file larger than it can be, or a message no slot
// could hold; each named.
Backup readBackup(const QString& folder);

} // namespace lumoractl
