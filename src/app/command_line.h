// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command line of "lumora": at most one message file to open, --help and --version, and
// the options every Qt program takes. It is read in two steps around QApplication, which takes
// Qt's own options out of the arguments and connects to the display.
namespace lumora {

// The status a wrong command line ends with, as in lumoractl.
inline constexpr int kBadUsageStatus = 64;

struct CommandLine {
    QStringList beforeDashes; // the program's name and the arguments before "--"
    QStringList afterDashes;  // file names, whatever they look like
};
CommandLine splitAtDashes(const QStringList& arguments);

// The usage or the version, when the arguments before "--" ask for one of them: the program
// prints it and ends, with no window and no display.
std::optional<QString> terminalAnswer(const QStringList& beforeDashes);

struct StartFile {
    QString path;    // the message file to open once the window is up; empty for none
    QString problem; // what is wrong with the command line; empty when nothing is
};
// The message file named by what Qt left of the arguments before "--" (the program's name
// taken off) and by the arguments after it. Whatever else starts with "-" is an unknown option.
StartFile startFile(const QStringList& leftByQt, const QStringList& afterDashes);

// How a wrong command line is told on standard error, after the problem.
QString badUsageText(const QString& problem);

} // namespace lumora
