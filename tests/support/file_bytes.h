// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A file's exact bytes, for tests that check what lands on disk.
QByteArray contentOf(const QString& path); // "<unreadable>" when it cannot be read
void writeBytes(const QString& path, const QByteArray& bytes);
