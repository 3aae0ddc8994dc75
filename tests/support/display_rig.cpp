// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/display_rig.h"

#include <QFile>
#include <QTest>
#include <QTimer>

using namespace lumora;

// Only the exact value "tcp" selects the network; unset or any other value means the serial line.
bool DisplayRig::overNetwork() {
    return qEnvironmentVariable("LUMORA_TEST_DISPLAY") == QLatin1String("tcp");
}

DisplayRig::~DisplayRig() {
    stop();
}

// The holders let go first, while the server and the display they hold are still there.
void DisplayRig::stop() {
    release();
    server_.reset();
    display_.reset();
}

// Starts from scratch each time. The first start listens on port 0, and later starts pass the port
// recorded from the previous start.
bool DisplayRig::start(const QString& linkPath) {
    stop();
    display_ = std::make_unique<DisplaySimulator>();
    if (!display_->start(linkPath))
        return false;
    server_ = std::make_unique<SerialServer>(display_->path());
    if (!server_->listen(serverPort_))
        return false;
    serverPort_ = server_->port();
    return true;
}

QString DisplayRig::errorString() const {
    // The server's error is preferred when there is a server and it reports one; otherwise the
    // display's error is returned.
    return server_ && !server_->errorString().isEmpty() ? server_->errorString()
                                                        : display_->errorString();
}

QString DisplayRig::port() const {
    return overNetwork() ? address() : display_->path();
}

QString DisplayRig::address() const {
    return server_->address();
}

// Each call starts from default faults and setFaults applies them, so it clears whatever an
// earlier prepare set.
bool DisplayRig::prepare(Line line) {
    DisplayFaults faults;
    switch (line) {
    case Line::Answers:
    case Line::NoPort:
        break;
    case Line::SaysOK:
        faults.fixedReply = QByteArray("OK");
        break;
    case Line::SaysSmallO:
        faults.fixedReply = QByteArray("o");
        break;
    case Line::Silent:
        faults.silent = true;
        break;
    case Line::ShortRead:
        faults.shortRead = true;
        break;
    case Line::Missing:
        // The device's path goes away. Unplugging the simulated display instead would free
        // its terminal's number for the next terminal opened on the machine, perhaps by a
        // test running beside this one, and the path would lead to that display.
        if (!takeAway())
            return false;
        break;
    case Line::Held:
        if (!holdElsewhere())
            return false;
        break;
    case Line::HangsUp:
        hangUpInNextExchange();
        // Returns early because hangUpInNextExchange sets its own faults, which the default faults
        // below would overwrite.
        return true;
    }
    display_->setFaults(faults);
    return true;
}

bool DisplayRig::holdElsewhere() {
    if (!overNetwork()) {
        // Locked under the device's own name, as the program locks it whatever name it was given.
        serialHolder_ = std::make_unique<QSerialPort>(display_->terminalPath());
        return serialHolder_->open(QIODevice::ReadWrite);
    }
    // Network: a second client connects, and the port counts as held once the server reports a
    // client, within 5 s.
    clientHolder_ = std::make_unique<QTcpSocket>();
    clientHolder_->connectToHost(QHostAddress::LocalHost, server_->port());
    return QTest::qWaitFor([this] { return server_->hasClient(); }, 5000);
}

void DisplayRig::release() {
    serialHolder_.reset();
    clientHolder_.reset();
}

bool DisplayRig::takeAway() {
    if (!overNetwork())
        return QFile::remove(display_->path());
    server_->close();
    return true;
}

bool DisplayRig::isFree(int waitMs) const {
    if (overNetwork())
        return QTest::qWaitFor([this] { return !server_->hasClient(); }, waitMs);
    // The probe closes when it goes out of scope, so the check does not keep the port.
    QSerialPort probe(display_->terminalPath());
    return probe.open(QIODevice::ReadWrite);
}

int DisplayRig::descriptorsHeld() const {
    constexpr int kPerLine = 2;
    // Only warns on time-out and still counts; each open side adds 2.
    if (!QTest::qWaitFor([this] { return !server_->hasClient(); }, 5000))
        qWarning("the server still holds a client");
    return (display_->isUp() ? kPerLine : 0) + (server_->lineIsOpen() ? kPerLine : 0);
}

void DisplayRig::hangUpInNextExchange(int comeBackAfterMs) {
    DisplayFaults faults;
    faults.comeBackAfterMs = comeBackAfterMs;
    // Serial: the hang-up comes after the first byte the display takes.
    if (!overNetwork()) {
        faults.hangUpAfterBytes = 1;
        display_->setFaults(faults);
        return;
    }
    // Silent until the hang-up, and as it was after it.
    DisplayFaults untilThen = faults;
    untilThen.silent = true;
    display_->setFaults(untilThen);
    // Shared, so the handler can disconnect itself and act on the first frame handled only. The
    // hang-up then follows kNetworkHangUpMs later, and the faults without `silent` are set again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        QObject::connect(display_.get(), &DisplaySimulator::frameHandled, display_.get(),
                         [this, connection, faults] {
                             QObject::disconnect(*connection);
                             QTimer::singleShot(kNetworkHangUpMs, display_.get(), [this, faults] {
                                 display_->hangUp();
                                 display_->setFaults(faults);
                             });
                         });
}
