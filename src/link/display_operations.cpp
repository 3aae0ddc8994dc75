// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/display_operations.h"

#include "link/display_link.h"
#include "link/outcome_text.h"
#include "widgets/pick_list.h"

#include <QGuiApplication>
#include <QLineEdit>

namespace lumora {
namespace {

// A failure box: what failed, then the request to try again.
QStringList failureText(const char* failed) {
    // Both lines go through displayWords; the first names what failed and the second asks the user
    // to try again.
    return {displayWords(failed), displayWords(kTryAgainText)};
}

} // namespace

DisplayOperations::DisplayOperations(DisplayLink& link, const Controls& controls,
                                     Connection connection, QObject* parent)
    : QObject(parent), link_(link), controls_(controls), connection_(std::move(connection)) {
    // The link runs this after it has closed the port when a read, write or delete got no reply in
    // time, so this box comes before any failure box of the operation itself.
    link_.setNoReplyNotice([this] { tell({displayWords(kNotRespondingText)}, BoxIcon::Error); });
    // The pointer says the program waits for the display; the window stays usable meanwhile.
    connect(&link_, &DisplayLink::waitingChanged, this, [](bool waiting) {
        // Each true pushes a busy cursor and each false pops one; the link's scope guard sends
        // both halves of every wait, so the stack stays balanced.
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

void DisplayOperations::connectTest() {
    if (refusedAsBusy())
        return;
    // On a reply the report runs while the port is still open; makeConnect then marks the
    // connection while the link is still busy.
    link_.testExchange([this](const ExchangeResult& result) {
        if (result.outcome == Outcome::Done) {
            connection_.makeConnect();
            tell({displayWords(kConnectedText)}, BoxIcon::Information);
        } else if (result.replied || result.timedOut) {
            tell(notRespondingWithReasons(), BoxIcon::Error);
        } else {
            // What is left is a port that could not be used, or an abandoned test.
            reportPortTrouble(result.outcome);
        }
    });
}

void DisplayOperations::disconnect(bool exiting) {
    // Closing the window has asked already, and must get through whatever else is going on.
    if (!exiting) {
        if (refusedAsBusy())
            return;
        if (!confirmed({tr("This command will return the display in Normal mode!"),
                        tr("The PC connection will be lost and the IR remote control will be "
                           "activated again!"),
                        displayWords(kContinueQuestion)}))
            return;
    }
    // No reply is awaited, so this exchange never sets its outcome, and it stays Failed even when
    // the frame went out.
    const ExchangeResult result = link_.normalModeExchange();
    // Success is therefore judged by errorNumber; an abandoned exchange also carries errorNumber
    // 0, so it has to be excluded by its outcome.
    if (result.errorNumber == 0 && result.outcome != Outcome::Abandoned)
        connection_.makeDisconnect();
    else
        reportPortTrouble(result.outcome);
}

void DisplayOperations::upload() {
    if (refusedAsBusy())
        return;
    const QString reply = link_.Display_Read(slotCode());
    // Display_Read returns an empty string on every failure, so the outcome is taken from the
    // link's state right after the call.
    switch (link_.state().comm_ok) {
    case Outcome::Done: {
        const StoredMessage message = splitReadReply(reply);
        // Padding is stripped before the text reaches the field, and the box warns when the stored
        // message is not active.
        controls_.messageField->setText(withoutPadding(message.text));
        tell(messageReadText(message.isActive()),
             message.isActive() ? BoxIcon::Information : BoxIcon::Warning);
        break;
    }
    case Outcome::Failed:
        // Failed also covers serial errors other than the three port numbers; with no port
        // selected, for example, the exchange throws 380, which lands here.
        tell(failureText(kNotReadText), BoxIcon::Error);
        break;
    // For NoReply the link has already shown its notice, and reportPortTrouble adds nothing.
    default:
        reportPortTrouble(link_.state().comm_ok);
    }
}

void DisplayOperations::download() {
    if (refusedAsBusy())
        return;
    // An empty field is refused before any question is asked.
    if (controls_.messageField->text().isEmpty()) {
        tell({displayWords(kFieldEmptyText)}, BoxIcon::Warning);
        return;
    }
    if (!confirmed(overwriteQuestion()))
        return;
    // The field is read again after the question; a text longer than 250 characters returns Failed
    // without being sent.
    const Outcome outcome = link_.Display_Write(slotCode(), controls_.messageField->text());
    switch (outcome) {
    case Outcome::Done:
        tell({displayWords(kSentText)}, BoxIcon::Information);
        break;
    case Outcome::Failed:
        tell(failureText(kNotSentText), BoxIcon::Error);
        break;
    // The port outcomes, NoReply and Abandoned are left to reportPortTrouble.
    default:
        reportPortTrouble(outcome);
    }
}

void DisplayOperations::deleteMessage() {
    if (refusedAsBusy())
        return;
    if (!confirmed({tr("The selected message will be deleted!"), displayWords(kContinueQuestion)}))
        return;
    const Outcome outcome = link_.Display_Delete(slotCode());
    switch (outcome) {
    case Outcome::Done:
        // The slot list may have changed during the wait; the box names the slot chosen now.
        tell({messageDeletedText(slotCode())}, BoxIcon::Information);
        break;
    case Outcome::Failed:
        tell(failureText(kNotDeletedText), BoxIcon::Error);
        break;
    // NoReply also ends up here, and the link has already reported it.
    default:
        reportPortTrouble(outcome);
    }
}

bool DisplayOperations::refusedAsBusy() const {
    // The link waits in a nested event loop, so a second click during an exchange reaches this
    // check.
    if (!link_.busy())
        return false;
    tell({tr("A previous command is in progress. Please wait!")}, BoxIcon::Error);
    return true;
}

bool DisplayOperations::confirmed(const QStringList& question) const {
    // Any answer other than No counts as agreement.
    return showMessageBox(controls_.window, QString::fromLatin1(kDisplayBoxTitle), question,
                          BoxIcon::Question, BoxButtons::YesNo) != BoxAnswer::No;
}

void DisplayOperations::tell(const QStringList& lines, BoxIcon icon) const {
    showMessageBox(controls_.window, QString::fromLatin1(kDisplayBoxTitle), lines, icon);
}

void DisplayOperations::reportPortTrouble(Outcome outcome) const {
    // Other failures of Connect/Test and Disconnect end silently; a missing reply has been
    // reported by the exchange, and an abandoned exchange has no one left to tell.
    const QStringList trouble = portTroubleText(outcome, link_.lastDevice());
    // An empty list means the outcome needs no box.
    if (!trouble.isEmpty())
        tell(trouble, BoxIcon::Error);
}

qint16 DisplayOperations::slotCode() const {
    // The list's item value is the slot number; the link's read, write and delete take it as their
    // text number.
    return qint16(controls_.slotList->itemValue());
}

} // namespace lumora
