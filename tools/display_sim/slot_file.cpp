// SPDX-License-Identifier: GPL-3.0-or-later
#include "slot_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace lumora {

bool readSlotFile(const QString& file, DisplaySlots& memory, QString& error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(file, in.errorString());
        return false;
    }
    // Unparsable JSON, a missing "slots" key or a value that is not an array all give an empty
    // array here, which the size check below then reports as a file without the ten slots.
    const QJsonArray stored =
        QJsonDocument::fromJson(in.readAll()).object().value("slots").toArray();
    if (stored.size() != kSlotCount) {
        error = QStringLiteral("%1 does not hold the display's ten slots").arg(file);
        return false;
    }
    // The slots are collected in a local array and copied into memory only after every one has
    // passed, so a failure at any slot leaves memory untouched.
    DisplaySlots read;
    for (int code = 0; code < kSlotCount; ++code) {
        const QJsonObject entry = stored.at(code).toObject();
        // The status must be exactly one Latin-1 character; a missing key gives an empty string
        // and fails, as does a decoded text longer than kMaxMessageLength bytes.
        const QByteArray status = entry.value("status").toString().toLatin1();
        const QByteArray text = QByteArray::fromHex(entry.value("text").toString().toLatin1());
        if (status.size() != 1 || text.size() > kMaxMessageLength) {
            error = QStringLiteral("slot %1 in %2 is damaged").arg(code).arg(file);
            return false;
        }
        read.at(std::size_t(code)) = DisplaySlot{status.at(0), text};
    }
    memory = read;
    return true;
}

void writeSlotFile(const QString& file, const DisplaySlots& memory) {
    QJsonArray stored;
    // Slots go out in array order, so entry N of the file is code N, the order readSlotFile
    // expects.
    for (const DisplaySlot& slot : memory)
        stored.append(QJsonObject{{"status", QString(QLatin1Char(slot.status))},
                                  {"text", QString::fromLatin1(slot.text.toHex())}});
    QSaveFile out(file);
    // A failed open, write or commit all end in the warning; commit is the step that replaces the
    // old file, so until it succeeds the previous file stays as it was.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(QJsonDocument(QJsonObject{{"slots", stored}}).toJson()) < 0 || !out.commit())
        qWarning("cannot save the slots to %s: %s", qPrintable(file),
                 qPrintable(out.errorString()));
}

} // namespace lumora
