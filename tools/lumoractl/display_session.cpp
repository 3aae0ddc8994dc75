// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_session.h"

#include "exit_status.h"
#include "link/display_facts.h"
#include "link/outcome_text.h"
#include "link/port_list.h"
#include "port_report.h"
#include "shown_text.h"

#include <QDir>
#include <QRegularExpression>

#include <limits>
#include <optional>

namespace lumoractl {
namespace {

using lumora::ExchangeResult;
using lumora::Outcome;

// How long the line stays quiet after a read reply's 251 bytes before they are taken as the
// whole reply: longer than a USB serial adapter holds bytes back (16 ms, its latency timer).
// Ten reads of a backup take a fifth of a second more.
constexpr int kReadQuietMs = 20;

// n of "COMn", whatever the case; none for anything else, which is a device path or a
// network address.
std::optional<qint16> comNumber(const QString& portOption) {
    static const QRegularExpression comName(QStringLiteral("^COM(\\d{1,5})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = comName.match(portOption);
    if (!match.hasMatch())
        return std::nullopt;
    // A number too large for a port number names no port, as 0 does.
    const int number = match.captured(1).toInt();
    return qint16(number <= std::numeric_limits<qint16>::max() ? number : 0);
}

// A port given as a device path or a network address is the only port there is: number 1.
lumora::PortDirectory directoryFor(const QString& portOption) {
    if (portOption.isEmpty() || comNumber(portOption))
        return lumora::PortDirectory::fromSystem(lumora::PortDirectory::Descriptions::Skipped);
    return lumora::PortDirectory({{lumora::portEntryPath(portOption, QDir::current()), {}}});
}

} // namespace

void requirePorts(const lumora::PortListing& listing) {
    if (listing.error)
        throw Failure{ExitStatus::SerialFailure,
                      {Words::tr("The ports could not be listed: %1 (error %2).")
                           .arg(listing.error->description)
                           .arg(listing.error->number)}};
    if (listing.entries.isEmpty())
        throw Failure{ExitStatus::NoSuchPort, {lumora::displayWords(lumora::kNoPortFoundText)}};
}

DisplaySession::DisplaySession(const QString& portOption)
    : comm_(directoryFor(portOption), nullptr),
      link_(comm_, [this]() -> std::optional<qint16> { return port_; }) {
    QObject::connect(&tick_, &QTimer::timeout, &link_, &lumora::DisplayLink::tick);
    tick_.start(1000);
    link_.setReadQuietMs(kReadQuietMs);
    choosePort(portOption);
}

void DisplaySession::choosePort(const QString& portOption) {
    if (portOption.isEmpty()) {
        const lumora::PortListing listing = lumora::listPorts(comm_);
        requirePorts(listing);
        // The window's first entry. When every port is in use it names no port, but the
        // truth is that the port is held, so its own number goes on and says so.
        port_ = listing.entries.first().port;
        portName_ = lumora::comPortName(port_);
    } else if (const std::optional<qint16> number = comNumber(portOption)) {
        port_ = *number;
        portName_ = lumora::comPortName(port_);
    } else {
        port_ = 1;
        portName_ = portOption;
    }
}

QString DisplaySession::device() const {
    const std::optional<lumora::SerialDevice> found = comm_.directory().device(port_);
    return found ? found->path : QString();
}

void DisplaySession::test() {
    ExchangeResult answered;
    link_.testExchange([&answered](const ExchangeResult& result) { answered = result; });
    if (answered.outcome != Outcome::Done)
        fail(answered, lumora::notRespondingWithReasons(), lumora::notRespondingWithReasons());
}

lumora::StoredMessage DisplaySession::read(int slot) {
    const QString reply = link_.Display_Read(lumora::slotCode(slot));
    if (link_.state().comm_ok != Outcome::Done)
        fail(link_.lastExchange(), {lumora::displayWords(lumora::kNotRespondingText)}, {});
    // A script is owed the display's own answer, which is exactly one status and one stored
    // text long; the link read everything that came until the line fell quiet.
    const QByteArray& bytes = link_.lastExchange().reply;
    if (bytes.size() != lumora::kReadReplyLength)
        throw Failure{ExitStatus::WrongReply,
                      {lumora::displayWords(lumora::kNotReadText),
                       Words::tr("The display answered %1 instead of a stored message of "
                                 "%2 bytes.")
                           .arg(describeReply(bytes))
                           .arg(lumora::kReadReplyLength)}};
    return lumora::splitReadReply(reply);
}

void DisplaySession::write(int slot, const QString& text) {
    if (link_.Display_Write(lumora::slotCode(slot), text) != Outcome::Done)
        fail(link_.lastExchange(), {lumora::displayWords(lumora::kNotRespondingText)},
             {lumora::displayWords(lumora::kNotSentText)});
}

void DisplaySession::remove(int slot) {
    if (link_.Display_Delete(lumora::slotCode(slot)) != Outcome::Done)
        fail(link_.lastExchange(), {lumora::displayWords(lumora::kNotRespondingText)},
             {lumora::displayWords(lumora::kNotDeletedText)});
}

void DisplaySession::normal() {
    const ExchangeResult result = link_.normalModeExchange();
    if (result.errorNumber != 0)
        fail(result, {}, {});
}

void DisplaySession::fail(const ExchangeResult& result, const QStringList& noReply,
                          const QStringList& wrongReply) const {
    if (result.timedOut)
        throw Failure{ExitStatus::NoReply, noReply};
    if (result.replied)
        throw Failure{ExitStatus::WrongReply,
                      wrongReply + QStringList{Words::tr("The display answered %1 instead "
                                                         "of \"O\".")
                                                   .arg(describeReply(result.reply))}};
    const QStringList trouble = lumora::portTroubleText(result.outcome, device());
    switch (result.outcome) {
    case Outcome::NoSuchPort: {
        const lumora::PortListing there = listMachinePorts();
        throw Failure{ExitStatus::NoSuchPort,
                      trouble + QStringList{portsLine(there)},
                      {{QStringLiteral("ports"), portsJson(there)}}};
    }
    case Outcome::PortInUse:
        throw Failure{ExitStatus::PortInUse, trouble};
    case Outcome::AccessDenied:
        throw Failure{ExitStatus::AccessDenied, trouble};
    default:
        throw Failure{ExitStatus::SerialFailure,
                      {Words::tr("The serial port failed: %1 (error %2).")
                           .arg(lumora::commErrorDescription(result.errorNumber))
                           .arg(result.errorNumber)}};
    }
}

} // namespace lumoractl
