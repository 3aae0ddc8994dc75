// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/outcome_text.h"

#include <QFileInfo>

namespace lumora {
namespace {

// How the user gets the rights to the device: join its group when it has one (dialout, as a
// rule).
QString accessDeniedHint(const QString& device) {
    const QString group = device.isEmpty() ? QString() : QFileInfo(device).group();
    if (group.isEmpty())
        return QStringLiteral("Ask for read and write access to the device %1.").arg(device);
    return QStringLiteral("The device %1 belongs to the group \"%2\": add your user to that "
                          "group and log in again.")
        .arg(device, group);
}

} // namespace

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
        return {QStringLiteral("Access to the selected port is denied."), accessDeniedHint(device)};
    default:
        return {};
    }
}

} // namespace lumora
