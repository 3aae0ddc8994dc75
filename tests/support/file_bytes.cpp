// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/file_bytes.h"

#include <QFile>
#include <QTest>

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields the marker text instead of empty bytes, so a comparison
    // fails visibly.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Stops the test unless every byte was written.
    QCOMPARE(file.write(bytes), bytes.size());
}
