// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/comm_error.h"

#include <QCoreApplication>

namespace lumora {

int commErrorNumber(QSerialPort::SerialPortError error, bool userMayOpen) {
    switch (error) {
    // 0 is none of our numbers, so a caller can take zero as success.
    case QSerialPort::NoError:
        return 0;
    case QSerialPort::DeviceNotFoundError:
        return kCommNoSuchPort;
    case QSerialPort::PermissionError:
        // A held port and a forbidden device both arrive as PermissionError: with the default true
        // this gives 8005, and with false it gives 8100, which callers answer with a box of its
        // own.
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
    // These two, and any enumerator not listed, leave the switch and reach the general number
    // below.
    case QSerialPort::TimeoutError:
    case QSerialPort::UnknownError:
        break;
    }
    return kCommFailed;
}

int commErrorNumber(QAbstractSocket::SocketError error) {
    switch (error) {
    // Every way of not reaching the far end counts as a missing port, so a network display that is
    // switched off is reported like a serial port that does not exist.
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
        return kCommNoSuchPort;
    case QAbstractSocket::RemoteHostClosedError:
        return kCommLineLost;
    // Any other socket error, such as a refused proxy or a bad address, is a plain failure.
    default:
        return kCommFailed;
    }
}

// Numbers with no text of their own, kCommFailed and 0 among them, get the general sentence.
QString commErrorDescription(int number) {
    switch (number) {
    case kCommInvalidPropertyValue:
        // All of these texts are translated under the "CommError" context, so their translations
        // must be filed there.
        return QCoreApplication::translate("CommError", "Invalid property value");
    case kCommNoSuchPort:
        return QCoreApplication::translate("CommError", "Invalid port number");
    case kCommPortInUse:
        return QCoreApplication::translate("CommError", "Port already open");
    case kCommAccessDenied:
        return QCoreApplication::translate("CommError", "Access to the port is denied");
    case kCommPortNotOpen:
        return QCoreApplication::translate("CommError",
                                           "Operation valid only when the port is open");
    case kCommPortOpen:
        return QCoreApplication::translate("CommError",
                                           "Operation valid only when the port is closed");
    case kCommSetupFailed:
        return QCoreApplication::translate("CommError", "Could not set comm state");
    case kCommLineLost:
        return QCoreApplication::translate("CommError", "The serial line was lost");
    case kCommWriteFailed:
        return QCoreApplication::translate("CommError", "Error writing to the port");
    default:
        return QCoreApplication::translate("CommError", "The serial port failed");
    }
}

// The description is made when the error is made, in the language in use at that moment.
CommError makeCommError(int number) {
    return CommError{number, commErrorDescription(number)};
}

} // namespace lumora
