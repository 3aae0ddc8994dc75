// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/outcome_text.h"

#include <QCoreApplication>

namespace lumora {

// The context "DisplayWords" must match the one the QT_TRANSLATE_NOOP markers use, or the sentence
// is never looked up.
QString displayWords(const char* sentence) {
    return QCoreApplication::translate("DisplayWords", sentence);
}

// Joining a group is advised first. Only when groupToJoin names none does the advice fall back to
// the owner, leaving out the owner's name when it is unknown.
QString accessAdvice(const DeviceRights& device) {
    const QString group = groupToJoin(device);
    if (!group.isEmpty())
        return QCoreApplication::translate("DisplayWords",
                                           "The device %1 belongs to the group \"%2\": add your "
                                           "user to that group and log in again.")
            .arg(device.path, group);
    if (device.owner.isEmpty())
        return QCoreApplication::translate("DisplayWords",
                                           "Only its owner may open the device %1: a udev rule "
                                           "or the administrator can give you access.")
            .arg(device.path);
    return QCoreApplication::translate("DisplayWords",
                                       "Only its owner, %1, may open the device %2: a udev rule "
                                       "or the administrator can give you access.")
        .arg(device.owner, device.path);
}

// Two lines: the warning first, then the common closing question every question ends with.
QStringList overwriteQuestion() {
    return {
        QCoreApplication::translate("DisplayWords", "The new message will overwrite the old one!"),
        displayWords(kContinueQuestion)};
}

// An active slot gets the one line; a slot marked as deleted gets the second line as well.
QStringList messageReadText(bool active) {
    const QString read =
        QCoreApplication::translate("DisplayWords", "Message is read successfully!");
    if (active)
        return {read};
    return {read, QCoreApplication::translate("DisplayWords", "It is marked as Deleted!")};
}

// The number is shown exactly as passed, with no shift from slot to code.
QString messageDeletedText(int number) {
    return QCoreApplication::translate("DisplayWords", "Message %1 deleted!").arg(number);
}

// The not-responding sentence comes first, followed by a heading and two numbered reasons, as four
// separate lines.
QStringList notRespondingWithReasons() {
    return {displayWords(kNotRespondingText),
            QCoreApplication::translate("DisplayWords", "Possible reasons:"),
            QCoreApplication::translate(
                "DisplayWords", "1) The display must be in PC mode. (Menu Config -> Conn. PC...)"),
            QCoreApplication::translate("DisplayWords", "2) Assigned COM port is not correct.")};
}

// The device path is used only for AccessDenied, where its rights are read to build the advice.
QStringList portTroubleText(Outcome outcome, const QString& device) {
    switch (outcome) {
    case Outcome::NoSuchPort:
        return {QCoreApplication::translate("DisplayWords", "Selected port is not exist.")};
    case Outcome::PortInUse:
        return {QCoreApplication::translate("DisplayWords", "Selected port is in use.")};
    case Outcome::AccessDenied:
        return {
            QCoreApplication::translate("DisplayWords", "Access to the selected port is denied."),
            accessAdvice(rightsOf(device))};
    // Every other outcome names nothing about the port, so callers get an empty list and show no
    // port text.
    default:
        return {};
    }
}

} // namespace lumora
