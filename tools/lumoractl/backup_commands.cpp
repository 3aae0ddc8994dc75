// SPDX-License-Identifier: GPL-3.0-or-later
// backup and restore: all ten slots at once.
#include "arguments.h"
#include "backup_folder.h"
#include "commands.h"
#include "display_session.h"
#include "exit_status.h"
#include "link/display_facts.h"
#include "message_input.h"
#include "reporter.h"
#include "stop_request.h"

#include <QJsonArray>

namespace lumoractl {
namespace {

// Turns the slot numbers into a JSON array for the "written" field: {1, 2} becomes [1, 2], and an
// empty list becomes [].
QJsonArray numbers(const QList<int>& slotNumbers) {
    QJsonArray array;
    for (const int slot : slotNumbers)
        array.append(slot);
    return array;
}

// Joins the numbers with ", " for the messages, so {3, 7} gives "3, 7".
QString slotList(const QList<int>& slotNumbers) {
    QStringList numbers;
    for (const int slot : slotNumbers)
        numbers.append(QString::number(slot));
    return numbers.join(QStringLiteral(", "));
}

// Gives the account line of a restore that failed or was stopped: an empty list gives "No slot was
// written.", and {1, 2} gives "Slots written: 1, 2.".
QString writtenBefore(const QList<int>& written) {
    if (written.isEmpty())
        return Words::tr("No slot was written.");
    return Words::tr("Slots written: %1.").arg(slotList(written));
}

// Ends the command here when a signal asked it to stop; what it had done is told by account.
void stopWhenAsked(const QString& where, const QString& account) {
    // A zero signal means no stop was asked for and the command goes on. Otherwise the exit status
    // comes from stoppedBy(signal), and the lines say where the command stopped and what it had
    // done.
    if (const int signal = StopRequest::signal())
        throw Failure{stoppedBy(signal),
                      {Words::tr("Stopped by %1 %2.")
                           .arg(QLatin1String(StopRequest::signalName(signal)), where),
                       account}};
}

} // namespace

// The command table gives backup exactly one argument, so first() always has one to take. The
// folder is checked before the display is opened, so a refused folder costs no reads.
void backupCommand(const Invocation& call, Reporter& out) {
    const QString folder = call.arguments.first();
    out.json().insert(QStringLiteral("folder"), folder);
    checkBackupTarget(folder, call.force);
    // Held until the command returns; stopWhenAsked looks at StopRequest between slots only, never
    // in the middle of a read.
    const StopRequest stop;
    const std::unique_ptr<DisplaySession> session = openSession(call, out);
    const QString nothingWritten = Words::tr("Nothing was written to %1.").arg(folder);

    QList<BackupSlot> backedUp;
    // Every slot is read before anything is written, so a failure or a stop inside this loop
    // leaves the folder untouched, which is what nothingWritten tells.
    for (int slot = 1; slot <= lumora::kSlotCount; ++slot) {
        stopWhenAsked(Words::tr("before slot %1").arg(slot), nothingWritten);
        out.progress(Words::tr("Reading slot %1 of %2").arg(slot).arg(lumora::kSlotCount));
        try {
            const lumora::StoredMessage stored = session->read(slot);
            // Exactly what the display holds, padding included, so that restore puts back
            // the same bytes; but only what restore will take again.
            checkStoredMessage(stored.text, Words::tr("Slot %1").arg(slot));
            backedUp.append({slot, stored.isActive(), stored.text});
        } catch (Failure& failure) {
            failure.lines.append(Words::tr("Slot %1 could not be backed up; nothing was "
                                           "written to %2.")
                                     .arg(slot)
                                     .arg(folder));
            throw;
        }
    }
    // This is the last check for a stop; once writeBackup starts, it runs to its end.
    stopWhenAsked(Words::tr("after reading the slots"), nothingWritten);
    // Non-empty only when --force exchanged an old backup for the new one and the old backup's
    // files could not be removed.
    const QString oldBackup = writeBackup(folder, backedUp, call.force);

    QJsonArray entries;
    // The deleted count is what the active slots leave: with 7 active, deleted is kSlotCount - 7.
    int active = 0;
    for (const BackupSlot& slot : backedUp) {
        active += slot.active ? 1 : 0;
        entries.append(QJsonObject{{QStringLiteral("slot"), slot.slot},
                                   {QStringLiteral("status"), statusName(slot.active)},
                                   {QStringLiteral("file"), slotFileName(slot.slot)}});
    }
    out.json().insert(QStringLiteral("slots"), entries);
    out.json().insert(QStringLiteral("active"), active);
    out.json().insert(QStringLiteral("deleted"), lumora::kSlotCount - active);
    QStringList said{Words::tr("Backed up %1 slots into %2: %3 active, %4 deleted.")
                         .arg(lumora::kSlotCount)
                         .arg(folder)
                         .arg(active)
                         .arg(lumora::kSlotCount - active)};
    if (!oldBackup.isEmpty()) {
        out.json().insert(QStringLiteral("oldBackup"), oldBackup);
        said.append(Words::tr("The old backup could not be removed; it is in %1.").arg(oldBackup));
    }
    out.message(said);
}

// readBackup checks every file before the display is opened, so a bad backup is refused with
// nothing written.
void restoreCommand(const Invocation& call, Reporter& out) {
    const QString folder = call.arguments.first();
    out.json().insert(QStringLiteral("folder"), folder);
    const Backup backup = readBackup(folder);
    // Files that differ from their recorded digest are only reported; the restore goes on with
    // them.
    if (!backup.changed.isEmpty()) {
        out.json().insert(QStringLiteral("changed"), QJsonArray::fromStringList(backup.changed));
        out.message({Words::tr("Changed since the backup: %1.")
                         .arg(backup.changed.join(QStringLiteral(", ")))});
    }
    const StopRequest stop;
    const std::unique_ptr<DisplaySession> session = openSession(call, out);

    // A slot is one unit: its text, and its mark where the backup has it deleted. A signal
    // ends the restore between units only, so that the account is true.
    QList<int> written;
    // Set to [] up front, so the JSON holds the field even when the first slot fails; it is set
    // again after each slot.
    out.json().insert(QStringLiteral("written"), numbers(written));
    // The backup's slots come in slot order, because parseManifest lists them from 1 upward and
    // readBackup follows that list.
    for (const BackupSlot& slot : backup.kept) {
        stopWhenAsked(Words::tr("before slot %1").arg(slot.slot), writtenBefore(written));
        out.progress(Words::tr("Writing slot %1 of %2").arg(slot.slot).arg(lumora::kSlotCount));
        // Tells which of the two steps failed, so the account says whether the text reached the
        // display.
        bool textWritten = false;
        try {
            session->write(slot.slot, slot.text);
            textWritten = true;
            // A deleted slot keeps its text on the display, so it is written and then marked.
            if (!slot.active)
                session->remove(slot.slot);
        } catch (Failure& failure) {
            // A failure while marking slot 4, after slots 1 to 3, adds "Slot 4 was written but not
            // marked as deleted." and "Slots written: 1, 2, 3.".
            failure.lines.append(
                textWritten
                    ? Words::tr("Slot %1 was written but not marked as deleted.").arg(slot.slot)
                    : Words::tr("Slot %1 was not written.").arg(slot.slot));
            failure.lines.append(writtenBefore(written));
            out.json().insert(QStringLiteral("failedSlot"), slot.slot);
            throw;
        }
        // A slot counts as written only after both its text and its mark succeeded.
        written.append(slot.slot);
        out.json().insert(QStringLiteral("written"), numbers(written));
        out.message({slot.active
                         ? Words::tr("Slot %1 written.").arg(slot.slot)
                         : Words::tr("Slot %1 written and marked as deleted.").arg(slot.slot)});
    }
    out.message({Words::tr("Restored %1 slots from %2.").arg(lumora::kSlotCount).arg(folder)});
}

} // namespace lumoractl
