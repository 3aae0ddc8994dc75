// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/display_rig.h"

#include <QFile>
#include <QTest>
#include <QTimer>

using namespace lumora;

bool DisplayRig::overNetwork() {
    return qEnvironmentVariable("LUMORA_TEST_DISPLAY") == QLatin1String("tcp");
}

DisplayRig::~DisplayRig() {
    stop();
}

void DisplayRig::stop() {
    release();
    server_.reset();
    display_.reset();
}

bool DisplayRig::start() {
    display_ = std::make_unique<DisplaySimulator>();
    if (!display_->start())
        return false;
    if (!overNetwork())
        return true;
    server_ = std::make_unique<SerialServer>(display_->path());
    return server_->listen();
}

QString DisplayRig::errorString() const {
    return server_ && !server_->errorString().isEmpty() ? server_->errorString()
                                                        : display_->errorString();
}

QString DisplayRig::port() const {
    return server_ ? server_->address() : display_->path();
}

bool DisplayRig::holdElsewhere() {
    if (!server_) {
        serialHolder_ = std::make_unique<QSerialPort>(display_->path());
        return serialHolder_->open(QIODevice::ReadWrite);
    }
    clientHolder_ = std::make_unique<QTcpSocket>();
    clientHolder_->connectToHost(QHostAddress::LocalHost, server_->port());
    return QTest::qWaitFor([this] { return server_->hasClient(); }, 5000);
}

void DisplayRig::release() {
    serialHolder_.reset();
    clientHolder_.reset();
}

void DisplayRig::takeAway() {
    if (server_)
        server_->close();
    else
        QFile::remove(display_->path());
}

bool DisplayRig::isFree(int waitMs) const {
    if (server_)
        return QTest::qWaitFor([this] { return !server_->hasClient(); }, waitMs);
    QSerialPort probe(display_->path());
    return probe.open(QIODevice::ReadWrite);
}

int DisplayRig::descriptorsHeld() const {
    constexpr int kPerLine = 2;
    if (server_ && !QTest::qWaitFor([this] { return !server_->hasClient(); }, 5000))
        qWarning("the server still holds a client");
    return (display_->isUp() ? kPerLine : 0) + (server_ && server_->lineIsOpen() ? kPerLine : 0);
}

void DisplayRig::hangUpInNextExchange(int comeBackAfterMs) {
    DisplayFaults faults;
    faults.comeBackAfterMs = comeBackAfterMs;
    if (!server_) {
        faults.hangUpAfterBytes = 1;
        display_->setFaults(faults);
        return;
    }
    // Silent until the hang-up, and as it was after it.
    DisplayFaults untilThen = faults;
    untilThen.silent = true;
    display_->setFaults(untilThen);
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
