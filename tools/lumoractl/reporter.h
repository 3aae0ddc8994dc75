// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exit_status.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace lumoractl {

// Where lumoractl's words go. Standard output carries only what a command was asked for (a
// read's text, the port list, a fragment), or with --json one JSON object instead. Standard
// error carries the messages: errors always, everything else unless --quiet, and progress
// only on a terminal. No control character goes out raw: the texts show them as \xHH, the
// JSON object as \uXXXX.
class Reporter {
public:
    Reporter(bool json, bool quiet);

    // A command's product, one line of fields separated by tabs, on standard output (in the
    // JSON object instead with --json).
    void result(const QStringList& fields);
    // A message that is no error, such as "Data is sent successfully!".
    void message(const QStringList& lines);
    void error(const QStringList& lines);
    // "Reading slot 3 of 10", on one line that the next one overwrites.
    void progress(const QString& line);

    // The fields of the --json object; finish() adds the outcome and prints it.
    QJsonObject& json() { return json_; }
    void finish(ExitStatus status, const QStringList& errorLines = {});

private:
    void endProgress();

    bool jsonMode_;
    bool quiet_;
    bool errorIsTerminal_;
    bool progressShown_ = false;
    QJsonObject json_;
};

} // namespace lumoractl
