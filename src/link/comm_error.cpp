// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/comm_error.h"

namespace lumora {

int commErrorNumber(QSerialPort::SerialPortError error, bool userMayOpen) {
    switch (error) {
    case QSerialPort::NoError:
        return 0;
    case QSerialPort::DeviceNotFoundError:
        return kCommNoSuchPort;
    case QSerialPort::PermissionError:
        return userMayOpen ? kCommPortInUse : kCommAccessDenied;
    case QSerialPort::OpenError:
        return kCommPortOpen;
    case QSerialPort::NotOpenError:
        return kCommPortNotOpen;
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        return kCommLineLost;
    case QSerialPort::WriteError:
        return kCommWriteFailed;
    case QSerialPort::UnsupportedOperationError:
        return kCommSetupFailed;
    case QSerialPort::TimeoutError:
    case QSerialPort::UnknownError:
        break;
    }
    return kCommFailed;
}

int commErrorNumber(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
        return kCommNoSuchPort;
    case QAbstractSocket::RemoteHostClosedError:
        return kCommLineLost;
    default:
        return kCommFailed;
    }
}

QString commErrorDescription(int number) {
    switch (number) {
    case kCommInvalidPropertyValue:
        return QStringLiteral("Invalid property value");
    case kCommNoSuchPort:
        return QStringLiteral("Invalid port number");
    case kCommPortInUse:
        return QStringLiteral("Port already open");
    case kCommAccessDenied:
        return QStringLiteral("Access to the port is denied");
    case kCommPortNotOpen:
        return QStringLiteral("Operation valid only when the port is open");
    case kCommPortOpen:
        return QStringLiteral("Operation valid only when the port is closed");
    case kCommSetupFailed:
        return QStringLiteral("Could not set comm state");
    case kCommLineLost:
        return QStringLiteral("The serial line was lost");
    case kCommWriteFailed:
        return QStringLiteral("Error writing to the port");
    default:
        return QStringLiteral("The serial port failed");
    }
}

CommError makeCommError(int number) {
    return CommError{number, commErrorDescription(number)};
}

} // namespace lumora
