// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/display_facts.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What the files of a backup hold, apart from where they lie. A backup is slot-01.msg to
// slot-10.msg, each a message file holding exactly the text the display answered (padding
// included), and the manifest lumora-backup.json, which names the format and, for each slot,
// its status and the SHA-256 digest of its file. Backups written before the digests were kept
// have none, and stay readable. Reading refuses, as bad data, anything larger than these files
// can be, before it looks at what they hold.
namespace lumoractl {

inline constexpr char kManifestName[] = "lumora-backup.json";

// A slot file: one message of at most 250 characters and its CR LF.
inline constexpr qsizetype kSlotFileLimit = lumora::kMaxMessageLength + 2;
// The manifest is about 1.5 kB; this leaves room for one laid out by hand.
inline constexpr qsizetype kManifestLimit = 16 * 1024;

struct BackupSlot {
    int slot = 0; // 1 to 10
    bool active = true;
    QString text;
};

struct ManifestSlot {
    int slot = 0;
    bool active = true;
    QByteArray digest; // hex; empty when the backup kept none
};

// "active" or "deleted", as the manifest and the --json object name a slot's status.
QString statusName(bool active);

// slot-01.msg for slot 1.
QString slotFileName(int slot);

// The SHA-256 digest of a file's content, in lower-case hex, as the manifest records it.
QByteArray digestOf(const QByteArray& content);

QByteArray manifestContent(const QList<ManifestSlot>& entries);
// The ten slots of a manifest, in slot order. name is the manifest's path, for the messages.
// Throws Failure for anything but a manifest of this format listing each slot once.
QList<ManifestSlot> parseManifest(const QByteArray& content, const QString& name);

// The message of a slot file: its one line, the line end after it optional. Throws Failure for
// a file that holds no message, more than one line, or a text no slot could hold.
QString slotFileText(const QByteArray& content, const QString& name);

} // namespace lumoractl
