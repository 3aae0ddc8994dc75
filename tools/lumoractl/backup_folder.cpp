// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup_folder.h"

#include "editor/message_file.h"
#include "exit_status.h"
#include "link/display_facts.h"
#include "message_input.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <optional>

namespace lumoractl {
namespace {

constexpr char kFormat[] = "lumora-backup";
constexpr int kVersion = 1;

[[noreturn]] void cannotWrite(const QString& line, const QString& reason = {}) {
    QStringList lines{line};
    if (!reason.isEmpty())
        lines.append(reason);
    throw Failure{ExitStatus::CannotCreate, lines};
}

[[noreturn]] void notABackup(const QString& line) {
    throw Failure{ExitStatus::BadData, {line}};
}

QByteArray manifest(const QList<BackupSlot>& backedUp) {
    QJsonArray entries;
    for (const BackupSlot& slot : backedUp)
        entries.append(QJsonObject{{QStringLiteral("slot"), slot.slot},
                                   {QStringLiteral("status"), statusName(slot.active)}});
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), QLatin1String(kFormat)},
                                     {QStringLiteral("version"), kVersion},
                                     {QStringLiteral("slots"), entries}})
        .toJson();
}

// Each slot's status from the manifest, in slot order; throws unless all ten are there once.
QList<bool> readManifest(const QDir& dir) {
    QFile file(dir.filePath(QLatin1String(kManifestName)));
    if (!file.exists())
        notABackup(QStringLiteral("%1 is no Lumora backup: it holds no %2.")
                       .arg(dir.path(), QLatin1String(kManifestName)));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{ExitStatus::NoInput, {lumora::cannotOpenText(file.fileName())}};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
        root.value(QStringLiteral("version")).toInt() != kVersion)
        notABackup(QStringLiteral("%1 is no Lumora backup manifest of version %2.")
                       .arg(file.fileName())
                       .arg(kVersion));
    QList<std::optional<bool>> active(lumora::kSlotCount);
    for (const QJsonValue value : root.value(QStringLiteral("slots")).toArray()) {
        const QJsonObject entry = value.toObject();
        const int slot = entry.value(QStringLiteral("slot")).toInt();
        const QString status = entry.value(QStringLiteral("status")).toString();
        if (slot < 1 || slot > lumora::kSlotCount || active[slot - 1] ||
            (status != statusName(true) && status != statusName(false)))
            notABackup(QStringLiteral("%1 is damaged: it lists slot \"%2\" with status \"%3\".")
                           .arg(file.fileName(),
                                entry.value(QStringLiteral("slot")).toVariant().toString(),
                                status));
        active[slot - 1] = status == statusName(true);
    }
    QList<bool> statuses;
    for (int slot = 1; slot <= lumora::kSlotCount; ++slot) {
        if (!active[slot - 1])
            notABackup(QStringLiteral("%1 is incomplete: slot %2 is missing.")
                           .arg(file.fileName())
                           .arg(slot));
        statuses.append(*active[slot - 1]);
    }
    return statuses;
}

bool holdsBackupFiles(const QDir& dir) {
    if (QFileInfo::exists(dir.filePath(QLatin1String(kManifestName))))
        return true;
    for (int slot = 1; slot <= lumora::kSlotCount; ++slot) {
        if (QFileInfo::exists(dir.filePath(slotFileName(slot))))
            return true;
    }
    return false;
}

} // namespace

QString statusName(bool active) {
    return active ? QStringLiteral("active") : QStringLiteral("deleted");
}

QString slotFileName(int slot) {
    return QStringLiteral("slot-%1.msg").arg(slot, 2, 10, QLatin1Char('0'));
}

void checkBackupTarget(const QString& folder, const bool force) {
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        cannotWrite(QStringLiteral("%1 is no folder.").arg(folder));
    if (!force && holdsBackupFiles(QDir(folder)))
        cannotWrite(QStringLiteral("%1 holds a backup already; --force replaces it.").arg(folder));
    if (!QDir().mkpath(folder))
        cannotWrite(QStringLiteral("Unable to create the folder %1 !").arg(folder));
}

void writeBackup(const QString& folder, const QList<BackupSlot>& backedUp) {
    const QDir dir(folder);
    const QString manifestPath = dir.filePath(QLatin1String(kManifestName));
    if (QFileInfo::exists(manifestPath) && !QFile::remove(manifestPath))
        cannotWrite(QStringLiteral("Unable to replace %1 !").arg(manifestPath));
    for (const BackupSlot& slot : backedUp) {
        const QString path = dir.filePath(slotFileName(slot.slot));
        const lumora::MessageWrite write = lumora::WriteFile(path, slot.text);
        if (!write.written)
            cannotWrite(lumora::cannotSaveText(path), write.reason);
    }
    QSaveFile file(manifestPath);
    const QByteArray content = manifest(backedUp);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush() || !file.commit())
        cannotWrite(lumora::cannotSaveText(manifestPath), file.errorString());
}

QList<BackupSlot> readBackup(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        throw Failure{ExitStatus::NoInput, {QStringLiteral("There is no folder %1.").arg(folder)}};
    const QDir dir(folder);
    const QList<bool> statuses = readManifest(dir);
    QList<BackupSlot> backedUp;
    for (int slot = 1; slot <= lumora::kSlotCount; ++slot) {
        const QString path = dir.filePath(slotFileName(slot));
        if (!QFileInfo::exists(path))
            notABackup(
                QStringLiteral("%1 is incomplete: %2 is missing.").arg(folder, slotFileName(slot)));
        const QString text = messageFromFile(path);
        checkStoredMessage(text, path);
        backedUp.append({slot, statuses[slot - 1], text});
    }
    return backedUp;
}

} // namespace lumoractl
