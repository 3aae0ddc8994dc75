// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A message file holds one message: its text in the message code page, then CR LF.
namespace lumora {

enum class ReadStatus {
    Message, // the file's first line, possibly empty
    Empty,   // a file of no bytes holds no message
    Failed,  // the file could not be opened or read
};

struct MessageRead {
    ReadStatus status = ReadStatus::Failed;
    QString text;
};

struct MessageWrite {
    bool written = false;
    QString reason; // the system's words for what stopped the write ("Permission denied")
};

// Whether a message file is at the path: an ordinary file, read-only ones included; folders and
// devices are none.
bool isOrdinaryFile(const QString& path);

// Writes text and CR LF to the file at WhatFile, replacing it only once the new content is
// complete on disk. A write-protected file is left alone.
MessageWrite WriteFile(const QString& WhatFile, const QString& text);

// Reads the first line of the file at WhatFile, ended by CR LF, a lone LF or a lone CR, and
// keeps at most maxLength (at least 1) characters of it. Reads no more of the file than that,
// however large the file is. A path with no ordinary file at it fails, and nothing is opened.
MessageRead ReadFile(const QString& WhatFile, qsizetype maxLength);

// What Open and Save As say when the file at path could not be read or written: "Unable to
// open PATH !", "Unable to save PATH !"; lumoractl says the same.
QString cannotOpenText(const QString& path);
QString cannotSaveText(const QString& path);

} // namespace lumora
