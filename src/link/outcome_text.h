// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/device_node.h"
#include "link/protocol.h"

#include <QString>
#include <QStringList>

// The words of the display commands: how one ended, what went wrong with the port or the
// display, and the question Download asks; the same in the window's boxes, in lumoractl's
// messages and in the pictures drawn of the window. The sentences below are English, the
// language of the code; displayWords gives them in the user's language, as the functions
// further down give theirs.
namespace lumora {

inline constexpr char kNotRespondingText[] =
    QT_TRANSLATE_NOOP("DisplayWords", "The display is not responding!");
inline constexpr char kConnectedText[] =
    QT_TRANSLATE_NOOP("DisplayWords", "The display is connected!");
inline constexpr char kFieldEmptyText[] =
    QT_TRANSLATE_NOOP("DisplayWords", "The text field is empty!");
inline constexpr char kSentText[] = QT_TRANSLATE_NOOP("DisplayWords", "Data is sent successfully!");
inline constexpr char kNotSentText[] =
    QT_TRANSLATE_NOOP("DisplayWords", "Error! Data is not sent successfully!");
inline constexpr char kNotReadText[] =
    QT_TRANSLATE_NOOP("DisplayWords", "Error! Message is not read successfully!");
inline constexpr char kNotDeletedText[] =
    QT_TRANSLATE_NOOP("DisplayWords", "Error! The message is not delete successfully!");
// The window's failure boxes end with it; lumoractl says what the display answered instead.
inline constexpr char kTryAgainText[] = QT_TRANSLATE_NOOP("DisplayWords", "Please, try again!");
inline constexpr char kNoPortFoundText[] =
    QT_TRANSLATE_NOOP("DisplayWords", "No serial port was found.");

// One of the sentences above in the user's language.
QString displayWords(const char* sentence);

// The last line of every question of the display commands.
inline constexpr char kContinueQuestion[] =
    QT_TRANSLATE_NOOP("DisplayWords", "Do you want to continue?");
// What Download asks before it overwrites the chosen slot.
QStringList overwriteQuestion();

// What a read that came back says: a second line for a slot marked as deleted.
QStringList messageReadText(bool active);

// What a delete that was done says; number is the slot as the caller names it (the window
// names the code of the slot, so slot 10 is "Message 0 deleted!").
QString messageDeletedText(int number);

// What Connect/Test says when the display does not answer it, or answers anything but "O".
QStringList notRespondingWithReasons();

// How a user who may not open the device gets the rights to it: by joining its group where that
// helps (groupToJoin), else from whoever runs the machine, since only the device's owner may open
// it.
QString accessAdvice(const DeviceRights& device);

// Why the port could not be used, for the outcomes that name it (no such port, in use, access
// denied, with accessAdvice); empty for every other outcome. device is the path behind the
// port.
QStringList portTroubleText(Outcome outcome, const QString& device);

} // namespace lumora
