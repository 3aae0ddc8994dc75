// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup_folder.h"

#include "editor/message_file.h"
#include "exit_status.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumoractl {
namespace {

[[noreturn]] void cannotWrite(const QString& line, const QString& reason = {}) {
    QStringList lines{line};
    if (!reason.isEmpty())
        lines.append(reason);
    throw Failure{ExitStatus::CannotCreate, lines};
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// The slot files first and the manifest last: a folder that holds the manifest holds the rest.
QStringList backupFileNames() {
    QStringList names;
    for (int slot = 1; slot <= lumora::kSlotCount; ++slot)
        names.append(slotFileName(slot));
    names.append(QLatin1String(kManifestName));
    return names;
}

// What stands at path, a link not followed: nothing (empty), a regular file ("file"), or how
// to call anything else.
QString entryAt(const QString& path) {
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0)
        return {};
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file");
    if (S_ISLNK(status.st_mode))
        return Words::tr("is a link");
    if (S_ISDIR(status.st_mode))
        return Words::tr("is a folder");
    return Words::tr("is no regular file");
}

// The folder as the user named it, a link to it resolved, and whether it is there.
struct Target {
    QString path;
    bool exists = false;
};

Target resolve(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists()) {
        if (!info.isDir())
            cannotWrite(Words::tr("%1 is no folder.").arg(folder));
        return {info.canonicalFilePath(), true};
    }
    if (info.isSymLink())
        cannotWrite(
            Words::tr("%1 is a link to nothing; a backup makes no folder there.").arg(folder));
    return {QDir::cleanPath(info.absoluteFilePath()), false};
}

enum class Holds { Nothing, OtherFiles, BackupAlone };

Holds whatFolderHolds(const Target& target, const QString& folder, bool force) {
    const QDir shown(folder);
    bool backup = false;
    for (const QString& name : backupFileNames()) {
        const QString entry = entryAt(QDir(target.path).filePath(name));
        if (!entry.isEmpty() && entry != QLatin1String("file"))
            cannotWrite(Words::tr("%1 %2; a backup writes no file in its place.")
                            .arg(shown.filePath(name), entry));
        backup = backup || !entry.isEmpty();
    }
    if (backup && !force)
        cannotWrite(Words::tr("%1 holds a backup already; --force replaces it.").arg(folder));
    QStringList others =
        QDir(target.path)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : backupFileNames())
        others.removeAll(name);
    if (backup && !others.isEmpty())
        cannotWrite(Words::tr("%1 holds %2 beside its backup; --force replaces only a folder "
                              "that holds nothing but a backup.")
                        .arg(folder, others.first()));
    if (backup)
        return Holds::BackupAlone;
    return others.isEmpty() ? Holds::Nothing : Holds::OtherFiles;
}

// A new folder of this program's own, in folder, named after what it is for.
QString makeFolderIn(const QString& folder, const QString& name) {
    QByteArray path = native(QDir(folder).filePath(name + QStringLiteral("-XXXXXX")));
    if (!::mkdtemp(path.data()))
        cannotWrite(Words::tr("Unable to create a folder in %1 !").arg(folder),
                    qt_error_string(errno));
    return QFile::decodeName(path);
}

// Removes the backup's files from folder, and folder itself when nothing else is left in it.
bool removeBackup(const QString& folder) {
    for (const QString& name : backupFileNames())
        ::unlink(native(QDir(folder).filePath(name)).constData());
    return ::rmdir(native(folder).constData()) == 0;
}

// Moves the file at from to the free name to, never replacing what is there, even what came
// meanwhile. A file system that cannot be asked that of a rename (EINVAL) is asked through a
// hard link, which never replaces either.
bool placeWithoutReplacing(const QString& from, const QString& to) {
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    return errno == EINVAL && ::link(native(from).constData(), native(to).constData()) == 0;
}

// The new backup's files, moved into a folder that holds no backup one by one, the manifest
// last; on a failure the ones placed are taken out again.
void placeInto(const QString& from, const QString& to, const QString& shown) {
    QStringList placed;
    for (const QString& name : backupFileNames()) {
        const QString place = QDir(to).filePath(name);
        if (!placeWithoutReplacing(QDir(from).filePath(name), place)) {
            const int error = errno;
            for (const QString& done : placed)
                ::unlink(native(QDir(to).filePath(done)).constData());
            cannotWrite(lumora::cannotSaveText(QDir(shown).filePath(name)), qt_error_string(error));
        }
        placed.append(name);
    }
}

// Puts the folder fresh in the place of target in one step; target's old content is then at
// the returned place. Where the file system cannot exchange two folders, the old one steps
// aside and comes back if the new one cannot take its place.
QString exchange(const QString& fresh, const QString& target, const QString& shown) {
    const QString failed = Words::tr("Unable to put the new backup in the place of %1 !");
    if (::renameat2(AT_FDCWD, native(fresh).constData(), AT_FDCWD, native(target).constData(),
                    RENAME_EXCHANGE) == 0)
        return fresh;
    if (errno != EINVAL && errno != ENOSYS)
        cannotWrite(failed.arg(shown), qt_error_string(errno));
    QString aside = makeFolderIn(QFileInfo(target).path(),
                                 QStringLiteral(".%1.old").arg(QFileInfo(target).fileName()));
    if (::rename(native(target).constData(), native(aside).constData()) != 0) {
        const int error = errno;
        ::rmdir(native(aside).constData());
        cannotWrite(failed.arg(shown), qt_error_string(error));
    }
    if (::rename(native(fresh).constData(), native(target).constData()) != 0) {
        const int error = errno;
        ::rename(native(aside).constData(), native(target).constData());
        cannotWrite(failed.arg(shown), qt_error_string(error));
    }
    return aside;
}

mode_t folderMode(const Target& target) {
    struct stat status {};
    if (target.exists && ::stat(native(target.path).constData(), &status) == 0)
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0777 & ~mask;
}

// At most limit + 1 bytes of the regular file name in the folder dir, a link not followed: one
// byte more than the file may hold tells that it holds more, however large it is.
QByteArray readInside(int dir, const QString& name, const QString& shown, qsizetype limit,
                      const QString& missing) {
    const int file = ::openat(dir, native(name).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT)
            badData(missing);
        if (errno == ELOOP)
            badData(Words::tr("%1 is a link; a backup holds regular files only.").arg(shown));
        throw Failure{ExitStatus::NoInput, {lumora::cannotOpenText(shown), qt_error_string(errno)}};
    }
    const auto closeFile = qScopeGuard([file] { ::close(file); });
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        badData(Words::tr("%1 is no regular file; a backup holds regular files only.").arg(shown));
    QByteArray content(limit + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < content.size()) {
        const ssize_t now = ::read(file, content.data() + got, size_t(content.size() - got));
        if (now < 0 && errno == EINTR)
            continue;
        if (now < 0)
            throw Failure{ExitStatus::NoInput,
                          {lumora::cannotOpenText(shown), qt_error_string(errno)}};
        if (now == 0)
            break;
        got += now;
    }
    content.truncate(got);
    return content;
}

void writeFiles(const QString& folder, const QList<BackupSlot>& kept, const QString& shown) {
    const int dir = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        cannotWrite(Words::tr("Unable to create a folder beside %1 !").arg(shown),
                    qt_error_string(errno));
    const auto closeDir = qScopeGuard([dir] { ::close(dir); });
    QList<ManifestSlot> manifest;
    for (const BackupSlot& slot : kept) {
        const QString name = slotFileName(slot.slot);
        const lumora::MessageWrite write =
            lumora::WriteFile(QDir(folder).filePath(name), slot.text);
        if (!write.written)
            cannotWrite(lumora::cannotSaveText(QDir(shown).filePath(name)), write.reason);
        // The digest of what is on the disk, exactly as restore will read it.
        const QByteArray written =
            readInside(dir, name, QDir(shown).filePath(name), kSlotFileLimit, QString());
        manifest.append({slot.slot, slot.active, digestOf(written)});
    }
    QSaveFile file(QDir(folder).filePath(QLatin1String(kManifestName)));
    const QByteArray content = manifestContent(manifest);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        cannotWrite(lumora::cannotSaveText(QDir(shown).filePath(QLatin1String(kManifestName))),
                    file.errorString());
}

} // namespace

void checkBackupTarget(const QString& folder, const bool force) {
    const Target target = resolve(folder);
    if (target.exists) {
        whatFolderHolds(target, folder, force);
        return;
    }
    const QString parent = QFileInfo(target.path).path();
    if (!QDir().mkpath(parent))
        cannotWrite(Words::tr("Unable to create the folder %1 !").arg(parent));
}

QString writeBackup(const QString& folder, const QList<BackupSlot>& kept, const bool force) {
    const Target target = resolve(folder);
    const Holds holds = target.exists ? whatFolderHolds(target, folder, force) : Holds::Nothing;
    // A folder that holds no backup keeps its place and whatever else it holds; the new
    // backup grows inside it, on the same file system as the files it goes beside.
    const bool replaces = !target.exists || holds == Holds::BackupAlone;
    const QString name = QStringLiteral(".%1.new").arg(QFileInfo(target.path).fileName());
    const QString fresh = replaces ? makeFolderIn(QFileInfo(target.path).path(), name)
                                   : makeFolderIn(target.path, QStringLiteral(".lumora-backup"));
    auto removeFresh = qScopeGuard([&fresh] { removeBackup(fresh); });
    writeFiles(fresh, kept, folder);

    if (!replaces) {
        placeInto(fresh, target.path, folder);
        return {};
    }
    if (::chmod(native(fresh).constData(), folderMode(target)) != 0)
        cannotWrite(Words::tr("Unable to create the folder %1 !").arg(folder),
                    qt_error_string(errno));
    if (!target.exists) {
        if (::rename(native(fresh).constData(), native(target.path).constData()) != 0)
            cannotWrite(Words::tr("Unable to create the folder %1 !").arg(folder),
                        qt_error_string(errno));
        removeFresh.dismiss();
        return {};
    }
    const QString old = exchange(fresh, target.path, folder);
    removeFresh.dismiss();
    return removeBackup(old) ? QString() : old;
}

Backup readBackup(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        throw Failure{ExitStatus::NoInput, {Words::tr("There is no folder %1.").arg(folder)}};
    const int dir = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        throw Failure{ExitStatus::NoInput,
                      {lumora::cannotOpenText(folder), qt_error_string(errno)}};
    const auto closeDir = qScopeGuard([dir] { ::close(dir); });
    const QDir shown(folder);

    const QString manifestName = QLatin1String(kManifestName);
    const QList<ManifestSlot> manifest = parseManifest(
        readInside(dir, manifestName, shown.filePath(manifestName), kManifestLimit,
                   Words::tr("%1 is no Lumora backup: it holds no %2.").arg(folder, manifestName)),
        shown.filePath(manifestName));
    Backup backup;
    for (const ManifestSlot& entry : manifest) {
        const QString name = slotFileName(entry.slot);
        const QByteArray content =
            readInside(dir, name, shown.filePath(name), kSlotFileLimit,
                       Words::tr("%1 is incomplete: %2 is missing.").arg(folder, name));
        backup.kept.append({entry.slot, entry.active, slotFileText(content, shown.filePath(name))});
        if (!entry.digest.isEmpty() && digestOf(content) != entry.digest)
            backup.changed.append(name);
    }
    return backup;
}

} // namespace lumoractl
