// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_report.h"

#include "display_simulator.h"
#include "serial_server.h"

namespace lumora {
namespace {

// A frame or reply as hex and as text; long read replies show their start and their size.
QString shown(const QByteArray& bytes) {
    // The hex part covers at most the first 16 bytes and adds the total size when there are more.
    // The text part covers every byte, with unprintable ones as '.'. The reply "O" is shown as "4F
    // |O|".
    constexpr qsizetype kShownBytes = 16;
    QString hex = QString::fromLatin1(bytes.left(kShownBytes).toHex(' ')).toUpper();
    if (bytes.size() > kShownBytes)
        hex += QStringLiteral(" ... (%1 bytes)").arg(bytes.size());
    QString text;
    for (char byte : bytes)
        text += (byte >= 0x20 && byte < 0x7F) ? QLatin1Char(byte) : QLatin1Char('.');
    // Trailing blanks are dropped from the text part only; the hex part still shows them.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return QStringLiteral("%1  |%2|").arg(hex, text);
}

} // namespace

QTextStream& out() {
    // One stream on standard output, made on first use and shared by every report.
    static QTextStream stream(stdout);
    return stream;
}

void reportWhereToFind(const DisplaySimulator& display, const SerialServer* server) {
    // A display attached to a device has no terminal of its own.
    if (display.terminalPath().isEmpty()) {
        out() << "Display on " << display.path() << ".\n";
    } else {
        out() << "Display on " << display.terminalPath() << ", offered as " << display.path();
        if (server)
            out() << ",\nand through a serial server that holds that line once a client came, as "
                  << server->address();
        out() << ".\n";
    }
    // When a serial server runs, its address is what Lumora is told to use instead of the
    // display's path.
    out() << "Start Lumora with:\n    LUMORA_PORTS="
          << (server ? server->address() : display.path()) << " lumora\n"
          << "Enter puts the display back into PC mode; Ctrl+C stops.\n"
          << Qt::flush;
}

void reportTraffic(DisplaySimulator& display) {
    QObject::connect(&display, &DisplaySimulator::frameHandled,
                     [](const QByteArray& frame, const QByteArray& reply, const QString& note) {
                         // The note goes with the incoming frame. A reply line is printed only
                         // when the display answered something.
                         out() << "<- " << shown(frame) << "  " << note << "\n";
                         if (!reply.isEmpty())
                             out() << "-> " << shown(reply) << "\n";
                         out() << Qt::flush;
                     });
    QObject::connect(&display, &DisplaySimulator::hungUp, [] {
        out() << "Line hung up.\n" << Qt::flush;
    });
    QObject::connect(&display, &DisplaySimulator::cameBack, [&display] {
        // The path is read when the signal arrives, so it names the new terminal after a hang-up.
        out() << "Line back on " << display.terminalPath() << ".\n" << Qt::flush;
    });
}

void reportClients(SerialServer& server) {
    QObject::connect(&server, &SerialServer::clientConnected, [] {
        out() << "Client connected.\n" << Qt::flush;
    });
    QObject::connect(&server, &SerialServer::clientLeft, [] {
        out() << "Client left.\n" << Qt::flush;
    });
    QObject::connect(&server, &SerialServer::clientRefused, [](const QString& why) {
        out() << "Client dropped: " << why << ".\n" << Qt::flush;
    });
}

} // namespace lumora
