// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/display_operations.h"

#include "link/display_link.h"
#include "link/outcome_text.h"
#include "widgets/pick_list.h"

#include <QGuiApplication>
#include <QLineEdit>

namespace lumora {
namespace {

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

const QStringList kPleaseTryAgain{text("Please, try again!")};

} // namespace

DisplayOperations::DisplayOperations(DisplayLink& link, const Controls& controls,
                                     Connection connection, QObject* parent)
    : QObject(parent), link_(link), c_(controls), connection_(std::move(connection)) {
    link_.setNoReplyNotice([this] { tell({text(kNotRespondingText)}, BoxIcon::Error); });
    // The pointer says the program waits for the display; the window stays usable meanwhile.
    connect(&link_, &DisplayLink::waitingChanged, this, [](bool waiting) {
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

void DisplayOperations::connectTest() {
    if (refusedAsBusy())
        return;
    link_.testExchange([this](const ExchangeResult& result) {
        if (result.outcome == Outcome::Done) {
            connection_.makeConnect();
            tell({text("The display is connected!")}, BoxIcon::Information);
        } else if (result.replied || result.timedOut) {
            tell(notRespondingWithReasons(), BoxIcon::Error);
        } else {
            reportPortTrouble(result.outcome);
        }
    });
}

void DisplayOperations::disconnect(bool exiting) {
    // Closing the window has asked already, and must get through whatever else is going on.
    if (!exiting) {
        if (refusedAsBusy())
            return;
        if (!confirmed({text("This command will return the display in Normal mode!"),
                        text("The PC connection will be lost and the IR remote control will be "
                             "activated again!"),
                        text("Do you want to continue?")}))
            return;
    }
    const ExchangeResult result = link_.normalModeExchange();
    if (result.errorNumber == 0 && result.outcome != Outcome::Abandoned)
        connection_.makeDisconnect();
    else
        reportPortTrouble(result.outcome);
}

void DisplayOperations::upload() {
    if (refusedAsBusy())
        return;
    const QString reply = link_.Display_Read(slotCode());
    switch (link_.state().comm_ok) {
    case Outcome::Done: {
        const StoredMessage message = splitReadReply(reply);
        c_.messageField->setText(withoutPadding(message.text));
        if (message.isActive())
            tell({text("Message is read successfully!")}, BoxIcon::Information);
        else
            tell({text("Message is read successfully!"), text("It is marked as Deleted!")},
                 BoxIcon::Warning);
        break;
    }
    case Outcome::Failed:
        tell(QStringList{text("Error! Message is not read successfully!")} + kPleaseTryAgain,
             BoxIcon::Error);
        break;
    default:
        reportPortTrouble(link_.state().comm_ok);
    }
}

void DisplayOperations::download() {
    if (refusedAsBusy())
        return;
    if (c_.messageField->text().isEmpty()) {
        tell({text("The text field is empty!")}, BoxIcon::Warning);
        return;
    }
    if (!confirmed({text("The new message will overwrite the old one!"),
                    text("Do you want to continue?")}))
        return;
    const Outcome outcome = link_.Display_Write(slotCode(), c_.messageField->text());
    switch (outcome) {
    case Outcome::Done:
        tell({text("Data is sent successfully!")}, BoxIcon::Information);
        break;
    case Outcome::Failed:
        tell(QStringList{text("Error! Data is not sent successfully!")} + kPleaseTryAgain,
             BoxIcon::Error);
        break;
    default:
        reportPortTrouble(outcome);
    }
}

void DisplayOperations::deleteMessage() {
    if (refusedAsBusy())
        return;
    if (!confirmed(
            {text("The selected message will be deleted!"), text("Do you want to continue?")}))
        return;
    const Outcome outcome = link_.Display_Delete(slotCode());
    switch (outcome) {
    case Outcome::Done:
        // The slot list may have changed during the wait; the box names the slot chosen now.
        tell({text("Message ") + QString::number(slotCode()) + text(" deleted!")},
             BoxIcon::Information);
        break;
    case Outcome::Failed:
        tell(QStringList{text("Error! The message is not delete successfully!")} + kPleaseTryAgain,
             BoxIcon::Error);
        break;
    default:
        reportPortTrouble(outcome);
    }
}

bool DisplayOperations::refusedAsBusy() const {
    if (!link_.busy())
        return false;
    tell({text("A previous command is in progress. Please wait!")}, BoxIcon::Error);
    return true;
}

bool DisplayOperations::confirmed(const QStringList& question) const {
    return showMessageBox(c_.window, text(kDisplayBoxTitle), question, BoxIcon::Question,
                          BoxButtons::YesNo) != BoxAnswer::No;
}

void DisplayOperations::tell(const QStringList& lines, BoxIcon icon) const {
    showMessageBox(c_.window, text(kDisplayBoxTitle), lines, icon);
}

void DisplayOperations::reportPortTrouble(Outcome outcome) const {
    // Other failures of Connect/Test and Disconnect end silently; a missing reply has been
    // reported by the exchange, and an abandoned exchange has no one left to tell.
    const QStringList trouble = portTroubleText(outcome, link_.lastDevice());
    if (!trouble.isEmpty())
        tell(trouble, BoxIcon::Error);
}

qint16 DisplayOperations::slotCode() const {
    return qint16(c_.slotList->itemValue());
}

} // namespace lumora
