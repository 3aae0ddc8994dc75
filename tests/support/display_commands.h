// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The five display commands of the main window, the button that runs each, and the texts of
// the boxes they show (their title is always "Torvane").
enum class Op { Test, Disconnect, Upload, Download, Delete };

// Indexed by Op's order: Test is cmd_test, Disconnect is cmd_back2Normal, and so on. The enum and
// both arrays must keep the same order.
inline constexpr std::array<const char*, 5> kOperationButtons{
    "cmd_test", "cmd_back2Normal", "cmd_Read", "cmd_Write", "cmd_Delete"};
inline constexpr std::array<const char*, 5> kOperationNames{"connect/test", "disconnect", "upload",
                                                            "download", "delete"};

namespace boxtext {
// The box texts are compared exactly, so any change to the program's wording must be made here
// too.
inline const QString kTitle = QStringLiteral("Torvane");
inline const QString kConnected = QStringLiteral("The display is connected!");
inline const QString kNotResponding = QStringLiteral("The display is not responding!");
// The Test button's variant: kNotResponding followed by the possible reasons. It is the text seen
// when a silent display is tested.
inline const QString kNotRespondingTest =
    QStringLiteral("The display is not responding!\nPossible reasons:\n1) The display must be in "
                   "PC mode. (Menu Config -> Conn. PC...)\n2) Assigned COM port is not correct.");
inline const QString kBusy = QStringLiteral("A previous command is in progress. Please wait!");
// Shown when the selected entry has no device, as with an entry marked "(gone)".
inline const QString kNoSuchPort = QStringLiteral("Selected port is not exist.");
inline const QString kPortInUse = QStringLiteral("Selected port is in use.");
inline const QString kAskDisconnect = QStringLiteral(
    "This command will return the display in Normal mode!\nThe PC connection will be lost and "
    "the IR remote control will be activated again!\nDo you want to continue?");
inline const QString kAskOverwrite =
    QStringLiteral("The new message will overwrite the old one!\nDo you want to continue?");
inline const QString kAskDelete =
    QStringLiteral("The selected message will be deleted!\nDo you want to continue?");
inline const QString kFieldEmpty = QStringLiteral("The text field is empty!");
inline const QString kSent = QStringLiteral("Data is sent successfully!");
inline const QString kNotSent =
    QStringLiteral("Error! Data is not sent successfully!\nPlease, try again!");
// kReadDeleted begins with this text, so only an exact comparison tells the two apart.
inline const QString kRead = QStringLiteral("Message is read successfully!");
inline const QString kReadDeleted =
    QStringLiteral("Message is read successfully!\nIt is marked as Deleted!");
inline const QString kNotRead =
    QStringLiteral("Error! Message is not read successfully!\nPlease, try again!");
// Answering yes to kExitQuestion leads to a disconnect before the program exits.
inline const QString kNotDeleted =
    QStringLiteral("Error! The message is not delete successfully!\nPlease, try again!");
inline const QString kExitQuestion =
    QStringLiteral("The connection is still active!\nDo you want to disconnect and return "
                   "display in Normal mode before exit?");
} // namespace boxtext
