// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a backup's manifest or slot file holds, restore's reader refuses it as bad data or
// takes what restore can use: from a manifest the ten slots in order, each digest a SHA-256 in
// hex, and a manifest written from them reads back the same; from a slot file one message a
// slot can hold, which is the file's first line, and a slot file written from it reads back
// the same.
#include "backup_format.h"
#include "compose/code_page.h"
#include "exit_status.h"

#include <cstdint>
#include <cstdlib>

using namespace lumoractl;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool sameSlots(const QList<ManifestSlot>& a, const QList<ManifestSlot>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].slot != b[i].slot || a[i].active != b[i].active || a[i].digest != b[i].digest)
            return false;
    }
    return true;
}

void readManifest(const QByteArray& bytes) {
    QList<ManifestSlot> listed;
    try {
        listed = parseManifest(bytes, QStringLiteral("lumora-backup.json"));
    } catch (const Failure& failure) {
        check(failure.status == ExitStatus::BadData && !failure.lines.isEmpty());
        return;
    }
    check(bytes.size() <= kManifestLimit);
    check(listed.size() == lumora::kSlotCount);
    for (qsizetype i = 0; i < listed.size(); ++i) {
        check(listed[i].slot == i + 1);
        check(listed[i].digest.isEmpty() || listed[i].digest.size() == 64);
    }
    check(sameSlots(parseManifest(manifestContent(listed), QStringLiteral("again")), listed));
}

void readSlotFile(const QByteArray& bytes) {
    QString text;
    try {
        text = slotFileText(bytes, QStringLiteral("slot-01.msg"));
    } catch (const Failure& failure) {
        check(failure.status == ExitStatus::BadData && !failure.lines.isEmpty());
        return;
    }
    check(!text.isEmpty() && text.size() <= lumora::kMaxMessageLength);
    const QByteArray line = lumora::encodeMessage(text);
    check(bytes.startsWith(line));
    check(slotFileText(line + "\r\n", QStringLiteral("again")) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readManifest(bytes);
    readSlotFile(bytes);
    return 0;
}
