// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-display-sim: plays the LED display on a pseudo-terminal (or a serial device), so
// Lumora can be tried and tested without the hardware.

#include "display_simulator.h"
#include "serial_server.h"
#include "window_mode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

using lumora::DisplayFaults;
using lumora::DisplaySimulator;
using lumora::SerialServer;

namespace {

int quitPipe[2] = {-1, -1};

void onQuitSignal(int) {
    const char byte = 'q';
    [[maybe_unused]] const ssize_t ignored = ::write(quitPipe[1], &byte, 1);
}

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

[[noreturn]] void fail(const QString& message) {
    QTextStream(stderr) << "lumora-display-sim: " << message << "\n"
                        << "Try 'lumora-display-sim --help'.\n";
    std::exit(2);
}

int numberOption(const QCommandLineParser& parser, const QString& name, const char* unit) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0)
        fail(QStringLiteral("--%1 wants a number of %2 (0 or more), not \"%3\".")
                 .arg(name, QLatin1String(unit), parser.value(name)));
    return value;
}

char paddingOption(const QString& text) {
    if (text.size() == 1 && text.at(0).unicode() < 0x80)
        return char(text.at(0).unicode());
    bool ok = false;
    const uint value = text.toUInt(&ok, 0);
    if (!ok || value > 0xFF)
        fail(QStringLiteral("--pad wants one character or a byte value such as 0x00, not \"%1\".")
                 .arg(text));
    return char(value);
}

// A frame or reply as hex and as text; long read replies show their start and their size.
QString shown(const QByteArray& bytes) {
    constexpr qsizetype kShownBytes = 16;
    QString hex = QString::fromLatin1(bytes.left(kShownBytes).toHex(' ')).toUpper();
    if (bytes.size() > kShownBytes)
        hex += QStringLiteral(" ... (%1 bytes)").arg(bytes.size());
    QString text;
    for (char byte : bytes)
        text += (byte >= 0x20 && byte < 0x7F) ? QLatin1Char(byte) : QLatin1Char('.');
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return QStringLiteral("%1  |%2|").arg(hex, text);
}

void installQuitHandler(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

// A line on standard input stands for the display's own menu: back into PC mode.
void listenToConsole(DisplaySimulator& display) {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &display);
    QObject::connect(notifier, &QSocketNotifier::activated, &display, [notifier, &display] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            notifier->setEnabled(false);
            return;
        }
        display.setPcMode(true);
        out() << "Display in PC mode.\n" << Qt::flush;
    });
}

} // namespace

int main(int argc, char* argv[]) {
    const auto app = lumora::makeSimulatorApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumora-display-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays the LED running-text display on a serial line, so that Lumora can be used\n"
        "without the hardware. By default it opens a pseudo-terminal and prints the path to\n"
        "give Lumora. Press Enter to put the display back into PC mode after a Disconnect,\n"
        "Ctrl+C to stop. With --window it also shows the display's panel playing its slots."));
    parser.addHelpOption();
    const QList<QCommandLineOption> options = {
        {"link", "Offer the display at this path (a symbolic link that follows the terminal).",
         "path"},
        {"device", "Play the display on this serial device instead of a pseudo-terminal.", "path"},
        {"state", "Keep the ten slots in this file, so they survive restarts.", "file"},
        {"pad", "Pad read replies with this character or byte value (default: a space).", "byte"},
        {"delay", "Answer every frame this many milliseconds late.", "ms"},
        {"reply-hex", "Answer every frame with these bytes (hex, such as 4F4B) instead.", "hex"},
        {"silent", "Never answer."},
        {"short-read", "Answer a read with 250 bytes instead of 251."},
        {"hang-up-after", "Hang up the line after receiving this many bytes.", "bytes"},
        {"come-back-after", "After a hang-up, come back on a new terminal this much later.", "ms"},
        {"pace", "Send replies at the pace of a 9600-baud line."},
        {"tcp",
         "Also offer the display as a raw TCP port on 127.0.0.1, one client at a time, as a "
         "serial server does (0: any free port).",
         "port"},
    };
    parser.addOptions(options);
    parser.addOptions(lumora::windowOptions());
    if (!parser.parse(QCoreApplication::arguments()))
        fail(parser.errorText() + QLatin1Char('.'));
    if (parser.isSet("help"))
        parser.showHelp(0);
    if (parser.isSet("help-all"))
        parser.process(QCoreApplication::arguments()); // prints Qt's options too, then exits
    if (!parser.positionalArguments().isEmpty())
        fail(QStringLiteral("unexpected argument \"%1\".")
                 .arg(parser.positionalArguments().first()));
    if (parser.isSet("link") && parser.isSet("device"))
        fail(QStringLiteral("--link and --device exclude each other."));
    if (parser.isSet("tcp") && parser.isSet("device"))
        fail(QStringLiteral("--tcp and --device exclude each other."));
    bool tcpPortOk = true;
    const uint tcpPort = parser.isSet("tcp") ? parser.value("tcp").toUInt(&tcpPortOk) : 0;
    if (!tcpPortOk || tcpPort > 65535)
        fail(QStringLiteral("--tcp wants a TCP port from 0 to 65535, not \"%1\".")
                 .arg(parser.value("tcp")));

    DisplayFaults faults;
    if (parser.isSet("delay"))
        faults.replyDelayMs = numberOption(parser, "delay", "milliseconds");
    if (parser.isSet("reply-hex")) {
        const QByteArray hex = parser.value("reply-hex").toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        if (bytes.isEmpty() || bytes.toHex().compare(hex, Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("--reply-hex wants pairs of hex digits such as 4F4B, not \"%1\".")
                     .arg(parser.value("reply-hex")));
        faults.fixedReply = bytes;
    }
    faults.silent = parser.isSet("silent");
    faults.shortRead = parser.isSet("short-read");
    if (parser.isSet("hang-up-after"))
        faults.hangUpAfterBytes = numberOption(parser, "hang-up-after", "bytes");
    if (parser.isSet("come-back-after"))
        faults.comeBackAfterMs = numberOption(parser, "come-back-after", "milliseconds");
    faults.paced = parser.isSet("pace");
    lumora::WindowSettings windowSettings;
    QString windowProblem;
    if (!lumora::readWindowOptions(parser, windowSettings, windowProblem))
        fail(windowProblem);

    DisplaySimulator display;
    display.setFaults(faults);
    if (parser.isSet("pad"))
        display.setPadding(paddingOption(parser.value("pad")));
    if (parser.isSet("state") && !display.setStateFile(parser.value("state")))
        fail(display.errorString() + QLatin1Char('.'));
    const bool started = parser.isSet("device") ? display.attach(parser.value("device"))
                                                : display.start(parser.value("link"));
    if (!started)
        fail(display.errorString() + QLatin1Char('.'));

    QObject::connect(&display, &DisplaySimulator::frameHandled,
                     [](const QByteArray& frame, const QByteArray& reply, const QString& note) {
                         out() << "<- " << shown(frame) << "  " << note << "\n";
                         if (!reply.isEmpty())
                             out() << "-> " << shown(reply) << "\n";
                         out() << Qt::flush;
                     });
    QObject::connect(&display, &DisplaySimulator::hungUp, [] {
        out() << "Line hung up.\n" << Qt::flush;
    });
    QObject::connect(&display, &DisplaySimulator::cameBack, [&display] {
        out() << "Line back on " << display.terminalPath() << ".\n" << Qt::flush;
    });

    std::unique_ptr<SerialServer> server;
    if (parser.isSet("tcp")) {
        server = std::make_unique<SerialServer>(display.path());
        if (!server->listen(quint16(tcpPort)))
            fail(server->errorString() + QLatin1Char('.'));
        QObject::connect(server.get(), &SerialServer::clientConnected, [] {
            out() << "Client connected.\n" << Qt::flush;
        });
        QObject::connect(server.get(), &SerialServer::clientLeft, [] {
            out() << "Client left.\n" << Qt::flush;
        });
        QObject::connect(server.get(), &SerialServer::clientRefused, [](const QString& why) {
            out() << "Client dropped: " << why << ".\n" << Qt::flush;
        });
    }

    if (parser.isSet("device")) {
        out() << "Display on " << display.path() << ".\n";
    } else {
        out() << "Display on " << display.terminalPath() << ", offered as " << display.path();
        if (server)
            out() << ",\nand through a serial server that holds that line once a client came, as "
                  << server->address();
        out() << ".\n";
    }
    out() << "Start Lumora with:\n    LUMORA_PORTS="
          << (server ? server->address() : display.path()) << " lumora\n"
          << "Enter puts the display back into PC mode; Ctrl+C stops.\n"
          << Qt::flush;

    if (server)
        windowSettings.lumoraPort = server->address();
    const auto window = lumora::openWindowIfAsked(parser, display, windowSettings);
    installQuitHandler(*app);
    listenToConsole(display);
    return app->exec();
}
