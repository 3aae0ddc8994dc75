// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/outcome_text.h"

namespace lumora {

QString accessAdvice(const DeviceRights& device) {
    const QString group = groupToJoin(device);
    if (!group.isEmpty())
        return QStringLiteral("The device %1 belongs to the group \"%2\": add your user to that "
                              "group and log in again.")
            .arg(device.path, group);
    const QString owner = device.owner.isEmpty()
                              ? QStringLiteral("its owner")
                              : QStringLiteral("its owner, %1,").arg(device.owner);
    return QStringLiteral("Only %1 may open the device %2: a udev rule or the administrator can "
                          "give you access.")
        .arg(owner, device.path);
}

QStringList overwriteQuestion() {
    return {QStringLiteral("The new message will overwrite the old one!"),
            QLatin1String(kContinueQuestion)};
}

QStringList messageReadText(bool active) {
    const QString read = QStringLiteral("Message is read successfully!");
    if (active)
        return {read};
    return {read, QStringLiteral("It is marked as Deleted!")};
}

QString messageDeletedText(int number) {
    return QStringLiteral("Message %1 deleted!").arg(number);
}

QStringList notRespondingWithReasons() {
    return {QLatin1String(kNotRespondingText), QStringLiteral("Possible reasons:"),
            QStringLiteral("1) The display must be in PC mode. (Menu Config -> Conn. PC...)"),
            QStringLiteral("2) Assigned COM port is not correct.")};
}

QStringList portTroubleText(Outcome outcome, const QString& device) {
    switch (outcome) {
    case Outcome::NoSuchPort:
        return {QStringLiteral("Selected port is not exist.")};
    case Outcome::PortInUse:
        return {QStringLiteral("Selected port is in use.")};
    case Outcome::AccessDenied:
        return {QStringLiteral("Access to the selected port is denied."),
                accessAdvice(rightsOf(device))};
    default:
        return {};
    }
}

} // namespace lumora
