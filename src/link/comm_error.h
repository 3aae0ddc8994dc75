// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSocket>
#include <QSerialPort>
#include <QString>

namespace lumora {

// What the serial-port control throws when a set, read or open fails. What the callers make
// of the numbers:
// - kCommNoSuchPort and kCommPortInUse: a probe finds the port absent or in use, and an
//   exchange ends with an outcome and a box of its own for each.
// - kCommAccessDenied, our own number: an exchange ends with a box of its own; a probe takes
//   the port for free, as it does on every number but the two above.
// - Every other number ends an exchange as a plain failure.
// Port discovery shows the number of the error that stops it in its box's title.
struct CommError {
    int number;
    QString description;
};

// The port number names no serial port of the machine (port 0 included).
inline constexpr int kCommNoSuchPort = 8002;
// The port exists but another program (or another handle) holds it.
inline constexpr int kCommPortInUse = 8005;
// The device exists but this user may not open it (for example not in its group, dialout).
// Our own number, kept apart from the 800x numbers so no caller takes it for one of them.
inline constexpr int kCommAccessDenied = 8100;

// Plain failures.
inline constexpr int kCommInvalidPropertyValue = 380;
inline constexpr int kCommPortOpen = 8013;
inline constexpr int kCommPortNotOpen = 8012;
inline constexpr int kCommSetupFailed = 8015;
inline constexpr int kCommLineLost = 8020;
inline constexpr int kCommWriteFailed = 8021;
inline constexpr int kCommFailed = 8001;

// The one table from Qt's serial errors to ours. Qt reports a port held elsewhere and a
// device this user may not open with the same PermissionError; userMayOpen tells them apart.
// Returns 0 for NoError.
int commErrorNumber(QSerialPort::SerialPortError error, bool userMayOpen = true);

// The same for a connection to a display on the network: an address that refuses, that names
// no host, that cannot be reached or that does not answer in time is a port that does not
// exist. A connection the far end closed is a lost line.
int commErrorNumber(QAbstractSocket::SocketError error);

// The text that goes with one of our numbers.
QString commErrorDescription(int number);

CommError makeCommError(int number);

} // namespace lumora
