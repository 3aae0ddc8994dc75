// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup_format.h"

#include "compose/code_page.h"
#include "exit_status.h"
#include "message_input.h"
#include "shown_text.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace lumoractl {
namespace {

// A manifest is taken only when both its format and its version match these exactly; any other
// version is refused.
constexpr char kFormat[] = "lumora-backup";
constexpr int kVersion = 1;
// A SHA-256 digest is 32 bytes, which is 64 hex digits.
constexpr qsizetype kDigestLength = 64;

// Accepts lower-case hex only, the form digestOf writes; an upper-case digest of the same value is
// refused as damage.
bool isDigest(const QString& text) {
    return text.size() == kDigestLength && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

} // namespace

QString statusName(bool active) {
    return active ? QStringLiteral("active") : QStringLiteral("deleted");
}

// The slot is padded to two digits: slot 3 gives "slot-03.msg" and slot 10 gives "slot-10.msg".
QString slotFileName(int slot) {
    return QStringLiteral("slot-%1.msg").arg(slot, 2, 10, QLatin1Char('0'));
}

QByteArray digestOf(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

// An entry with an empty digest gets no "sha256" key, so a backup kept without digests is written
// back the same way.
QByteArray manifestContent(const QList<ManifestSlot>& entries) {
    QJsonArray listed;
    for (const ManifestSlot& slot : entries) {
        QJsonObject entry{{QStringLiteral("slot"), slot.slot},
                          {QStringLiteral("status"), statusName(slot.active)}};
        if (!slot.digest.isEmpty())
            entry.insert(QStringLiteral("sha256"), QString::fromLatin1(slot.digest));
        listed.append(entry);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), QLatin1String(kFormat)},
                                     {QStringLiteral("version"), kVersion},
                                     {QStringLiteral("slots"), listed}})
        .toJson();
}

// The size is checked before any parsing, since the content handed in may be one byte over the
// limit.
QList<ManifestSlot> parseManifest(const QByteArray& content, const QString& name) {
    if (content.size() > kManifestLimit)
        badData(Words::tr("%1 is larger than a backup manifest can be: at most %2 bytes.")
                    .arg(name)
                    .arg(kManifestLimit));
    // Input that is not a JSON object yields an empty object, so it fails the format check with
    // the same message as a wrong format.
    const QJsonObject root = QJsonDocument::fromJson(content).object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
        root.value(QStringLiteral("version")).toInt() != kVersion)
        badData(
            Words::tr("%1 is no Lumora backup manifest of version %2.").arg(name).arg(kVersion));
    // found is indexed by slot - 1. A slot listed twice is refused, and a "slot" that is no number
    // reads as 0 and is refused as out of range.
    QList<std::optional<ManifestSlot>> found(lumora::kSlotCount);
    for (const QJsonValue value : root.value(QStringLiteral("slots")).toArray()) {
        const QJsonObject entry = value.toObject();
        const int slot = entry.value(QStringLiteral("slot")).toInt();
        const QString status = entry.value(QStringLiteral("status")).toString();
        if (slot < 1 || slot > lumora::kSlotCount || found[slot - 1] ||
            (status != statusName(true) && status != statusName(false)))
            badData(Words::tr("%1 is damaged: it lists slot \"%2\" with status \"%3\".")
                        .arg(name,
                             clipped(entry.value(QStringLiteral("slot")).toVariant().toString()),
                             clipped(status)));
        // A missing key is taken as "no digest kept". A key that is present must hold a valid
        // digest, so null or a number is refused.
        const QJsonValue digest = entry.value(QStringLiteral("sha256"));
        if (!digest.isUndefined() && !isDigest(digest.toString()))
            badData(Words::tr("%1 is damaged: slot %2 has no SHA-256 digest but \"%3\".")
                        .arg(name)
                        .arg(slot)
                        .arg(clipped(digest.toVariant().toString())));
        // With the key absent, toString() is empty, so the digest stays empty and readBackup skips
        // the comparison.
        found[slot - 1] =
            ManifestSlot{slot, status == statusName(true), digest.toString().toLatin1()};
    }
    QList<ManifestSlot> listed;
    // The result is in slot order whatever order the manifest lists the slots in; any slot not
    // listed is refused.
    for (int slot = 1; slot <= lumora::kSlotCount; ++slot) {
        if (!found[slot - 1])
            badData(Words::tr("%1 is incomplete: slot %2 is missing.").arg(name).arg(slot));
        listed.append(*found[slot - 1]);
    }
    return listed;
}

QString slotFileText(const QByteArray& content, const QString& name) {
    if (content.size() > kSlotFileLimit)
        badData(Words::tr("%1 is larger than a slot file can be: at most %2 bytes.")
                    .arg(name)
                    .arg(kSlotFileLimit));
    // end stops at the first CR or LF, so only the first line can be the message.
    qsizetype end = 0;
    while (end < content.size() && content[end] != '\r' && content[end] != '\n')
        ++end;
    // A file that is empty, or that starts with a line end, holds no message.
    if (end == 0)
        badData(Words::tr("%1 holds no message.").arg(name));
    const QByteArray lineEnd = content.mid(end);
    // After the message may come only one line end: "ABC\r\n" is taken, while "ABC\n\n" and
    // "ABC\nDEF" are refused.
    if (!lineEnd.isEmpty() && lineEnd != "\r\n" && lineEnd != "\n" && lineEnd != "\r")
        badData(Words::tr("%1 holds more than one line; a slot file holds one message.").arg(name));
    QString text = lumora::decodeMessage(content.left(end));
    checkStoredMessage(text, name);
    return text;
}

} // namespace lumoractl
