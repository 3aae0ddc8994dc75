// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator_options.h"

#include "window_mode.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

namespace lumora {
namespace {

// Options declared with a value name take a value, and the others are plain flags. The window's
// own options are added after these.
void describeOptions(QCommandLineParser& parser) {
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
    parser.addOptions(windowOptions());
}

// Uses parse() rather than process(), so an unknown option goes through fail(), with its exit
// status 2 and its hint. Only --help-all is handed to process(), and that exits there.
void parseOrFail(QCommandLineParser& parser) {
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
}

// Decimal only, from 0 to 65535: "70000" or "-1" fails. A port of 0 lets listen() pick a free one.
std::optional<quint16> tcpPortOption(const QCommandLineParser& parser) {
    if (!parser.isSet("tcp"))
        return std::nullopt;
    bool ok = false;
    const uint port = parser.value("tcp").toUInt(&ok);
    if (!ok || port > 65535)
        fail(QStringLiteral("--tcp wants a TCP port from 0 to 65535, not \"%1\".")
                 .arg(parser.value("tcp")));
    return quint16(port);
}

// Used for every numeric fault option, so a negative value can never be set from the command line;
// "-5" or "ten" ends the program.
int numberOption(const QCommandLineParser& parser, const QString& name, const char* unit) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0)
        fail(QStringLiteral("--%1 wants a number of %2 (0 or more), not \"%3\".")
                 .arg(name, QLatin1String(unit), parser.value(name)));
    return value;
}

DisplayFaults faultOptions(const QCommandLineParser& parser) {
    DisplayFaults faults;
    if (parser.isSet("delay"))
        faults.replyDelayMs = numberOption(parser, "delay", "milliseconds");
    // fromHex skips anything that is not a hex digit, so the bytes are turned back into hex and
    // compared without case. "4f4b" passes, while "4F 4B" or the odd-length "4F4" fails, and an
    // empty result is refused too.
    if (parser.isSet("reply-hex")) {
        const QByteArray hex = parser.value("reply-hex").toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        if (bytes.isEmpty() || bytes.toHex().compare(hex, Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("--reply-hex wants pairs of hex digits such as 4F4B, not \"%1\".")
                     .arg(parser.value("reply-hex")));
        faults.fixedReply = bytes;
    }
    // Flags are assigned outright, so each is false unless given.
    faults.silent = parser.isSet("silent");
    faults.shortRead = parser.isSet("short-read");
    if (parser.isSet("hang-up-after"))
        faults.hangUpAfterBytes = numberOption(parser, "hang-up-after", "bytes");
    if (parser.isSet("come-back-after"))
        faults.comeBackAfterMs = numberOption(parser, "come-back-after", "milliseconds");
    faults.paced = parser.isSet("pace");
    return faults;
}

// A single ASCII character stands for itself, so "0" pads with the digit zero and not with byte 0.
// Anything else is read as a number in base 0 (0x for hex, a leading 0 for octal, otherwise
// decimal) from 0 to 255: "0x00" gives byte 0 and "32" gives a space.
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

std::optional<QString> textOption(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name))
        return std::nullopt;
    return parser.value(name);
}

} // namespace

// The parser must be described before parsing, and parsing, which may exit, must happen before any
// value is read.
SimulatorOptions readOptions(QCommandLineParser& parser) {
    describeOptions(parser);
    parseOrFail(parser);
    SimulatorOptions options;
    options.tcpPort = tcpPortOption(parser);
    options.faults = faultOptions(parser);
    QString windowProblem;
    // The window's problem text is passed on as it stands, without the period the other failures
    // get.
    if (!readWindowOptions(parser, options.window, windowProblem))
        fail(windowProblem);
    // Read even when unset, giving the same empty QString that start() takes by default.
    options.link = parser.value("link");
    options.device = textOption(parser, "device");
    options.stateFile = textOption(parser, "state");
    if (parser.isSet("pad"))
        options.padding = paddingOption(parser.value("pad"));
    return options;
}

// Never returns: it exits with status 2, so callers go on as if their check had passed. Every
// failure ends with the same hint to run --help.
void fail(const QString& message) {
    QTextStream(stderr) << "lumora-display-sim: " << message << "\n"
                        << "Try 'lumora-display-sim --help'.\n";
    std::exit(2);
}

} // namespace lumora
