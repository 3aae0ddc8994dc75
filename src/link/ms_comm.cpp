// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ms_comm.h"

#include "link/device_node.h"

#include <QStringList>

#include <optional>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace lumora {
namespace {

struct LineSettings {
    qint32 baudRate;
    QSerialPort::Parity parity;
    QSerialPort::DataBits dataBits;
    QSerialPort::StopBits stopBits;
};

std::optional<LineSettings> parseSettings(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    LineSettings line{};
    bool ok = false;
    line.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || line.baudRate <= 0)
        return std::nullopt;

    const QString parity = parts[1].trimmed().toUpper();
    if (parity == QLatin1String("N"))
        line.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("E"))
        line.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("O"))
        line.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("M"))
        line.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("S"))
        line.parity = QSerialPort::SpaceParity;
    else
        return std::nullopt;

    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8)
        return std::nullopt;
    line.dataBits = QSerialPort::DataBits(dataBits);

    const QString stopBits = parts[3].trimmed();
    if (stopBits == QLatin1String("1"))
        line.stopBits = QSerialPort::OneStop;
    else if (stopBits == QLatin1String("1.5"))
        line.stopBits = QSerialPort::OneAndHalfStop;
    else if (stopBits == QLatin1String("2"))
        line.stopBits = QSerialPort::TwoStop;
    else
        return std::nullopt;
    return line;
}

} // namespace

MSComm::MSComm(QObject* parent) : MSComm(PortDirectory::fromSystem(), parent) {}

MSComm::MSComm(PortDirectory directory, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), port_(new QSerialPort(this)),
      network_(new NetworkLine(this)) {
    connect(port_, &QSerialPort::readyRead, this, &MSComm::bytesArrived);
    connect(port_, &QSerialPort::errorOccurred, this, &MSComm::onErrorOccurred);
    connect(network_, &NetworkLine::bytesArrived, this, &MSComm::bytesArrived);
    connect(network_, &NetworkLine::lineLost, this, &MSComm::onLineLost);
}

MSComm::~MSComm() {
    close();
}

void MSComm::setCommPort(qint16 port) {
    if (port < 1)
        throw makeCommError(kCommNoSuchPort);
    if (PortOpen())
        throw makeCommError(kCommPortOpen);
    commPort_ = port;
}

void MSComm::setDirectory(PortDirectory directory) {
    if (PortOpen())
        throw makeCommError(kCommPortOpen);
    directory_ = std::move(directory);
}

void MSComm::setSettings(const QString& settings) {
    if (!parseSettings(settings))
        throw makeCommError(kCommInvalidPropertyValue);
    settings_ = settings;
    if (PortOpen())
        applySettings();
}

void MSComm::setInputLen(int length) {
    if (length < 0)
        throw makeCommError(kCommInvalidPropertyValue);
    inputLen_ = length;
}

bool MSComm::PortOpen() const {
    return port_->isOpen() || network_->isOpen();
}

void MSComm::setPortOpen(bool open) {
    if (open)
        this->open();
    else
        close();
}

void MSComm::open() {
    if (PortOpen())
        return;
    const std::optional<SerialDevice> device = directory_.device(commPort_);
    if (!device)
        throw makeCommError(kCommNoSuchPort);
    lostLine_ = 0;
    if (!isNetworkEntry(device->path)) {
        openSerial(*device);
        return;
    }
    const std::optional<NetworkAddress> address = parseNetworkAddress(device->path);
    if (!address)
        throw makeCommError(kCommNoSuchPort);
    network_->open(*address, connectTimeoutMs_);
}

void MSComm::openSerial(const SerialDevice& device) {
    // Qt locks the device under the name it is opened by. Opened by its own path, a device has
    // one lock whichever name the user gave it, and a name that leads nowhere is no port, however
    // long a lock's name it would have made.
    const QString itself = deviceItself(device.path);
    if (itself.isEmpty())
        throw makeCommError(kCommNoSuchPort);
    port_->setPortName(itself);
    if (!port_->open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError error = port_->error();
        port_->clearError();
        const bool mayOpen = error != QSerialPort::PermissionError || userMayOpen(device.path);
        throw makeCommError(commErrorNumber(error, mayOpen));
    }
    try {
        applySettings();
    } catch (const CommError&) {
        port_->close();
        throw;
    }
    // Whatever the line brought before this open is not an answer to anything we send.
    port_->clear(QSerialPort::Input);
}

void MSComm::close() {
    network_->close();
    if (!port_->isOpen())
        return;
    // Bytes handed to Output must leave before the port goes: Qt may still hold some, and on
    // close it puts back the line settings it found, which would change the speed under
    // bytes the driver has not sent yet.
    while (port_->bytesToWrite() > 0 && port_->waitForBytesWritten(1000)) {
    }
#ifdef Q_OS_UNIX
    ::tcdrain(port_->handle());
#endif
    port_->close();
    port_->clearError();
}

void MSComm::applySettings() {
    if (!port_->isOpen())
        return;
    const std::optional<LineSettings> line = parseSettings(settings_);
    const bool applied = line && port_->setBaudRate(line->baudRate) &&
                         port_->setParity(line->parity) && port_->setDataBits(line->dataBits) &&
                         port_->setStopBits(line->stopBits) &&
                         port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!applied) {
        port_->clearError();
        throw makeCommError(kCommSetupFailed);
    }
}

void MSComm::requireOpen() const {
    if (!PortOpen())
        throw makeCommError(kCommPortNotOpen);
}

QIODevice& MSComm::line() const {
    return network_->isOpen() ? network_->device() : *port_;
}

void MSComm::Output(const QByteArray& bytes) {
    requireOpen();
    QIODevice& out = line();
    if (out.write(bytes) != bytes.size())
        throw makeCommError(kCommWriteFailed);
    // Hand the frame to the driver now rather than on the next pass of the event loop.
    if (port_->isOpen())
        port_->flush();
    else
        network_->flush();
    if (!PortOpen())
        throw makeCommError(lostLine_ != 0 ? lostLine_ : kCommLineLost);
    if (port_->error() == QSerialPort::WriteError) {
        port_->clearError();
        throw makeCommError(kCommWriteFailed);
    }
}

int MSComm::InBufferCount() const {
    requireOpen();
    return int(line().bytesAvailable());
}

QByteArray MSComm::Input() {
    requireOpen();
    return inputLen_ == 0 ? line().readAll() : line().read(inputLen_);
}

void MSComm::onErrorOccurred(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!port_->isOpen() || lostLine_ != 0)
        return;
    // Qt repeats a read error on a dead line for as long as the port stays open, tens of
    // thousands of times a second, so the first one closes it. Nothing is left to drain.
    port_->close();
    port_->clearError();
    onLineLost(kCommLineLost);
}

void MSComm::onLineLost(int number) {
    lostLine_ = number;
    emit lineLost(number);
}

} // namespace lumora
