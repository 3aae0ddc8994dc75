// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_mode.h"

#include <QApplication>

#include <cstring>

namespace lumora {
namespace {

QString number(double value) {
    // One decimal place, the form used in both the help defaults and the range message.
    return QString::number(value, 'f', 1);
}

// "12.5" and "12,5" alike: the display itself writes a decimal comma.
bool readTemperature(const QCommandLineParser& parser, const QString& name, double& value,
                     QString& problem) {
    // An unset option leaves the value as it was, the panel's default.
    if (!parser.isSet(name))
        return true;
    QString text = parser.value(name);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double read = text.toDouble(&ok);
    if (!ok || !led::isValidTemperature(read)) {
        // The message gives the range as minus to plus kHighestTemperature and quotes the value as
        // it was typed, comma included.
        problem = QStringLiteral("--%1 wants degrees Celsius from %2 to %3, not \"%4\".")
                      .arg(name, number(-led::kHighestTemperature),
                           number(led::kHighestTemperature), parser.value(name));
        return false;
    }
    value = read;
    return true;
}

} // namespace

std::unique_ptr<QCoreApplication> makeSimulatorApplication(int& argc, char** argv) {
    // This runs before any parser exists, so it scans argv by hand for the exact word "--window";
    // any other spelling gets the console application.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0)
            return std::make_unique<QApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

QList<QCommandLineOption> windowOptions() {
    // A default-constructed PanelSettings supplies the defaults, so the help shows the same values
    // the window uses when no option is given.
    const led::PanelSettings defaults;
    return {
        {"window", "Also show the display's panel playing its slots, and the list of slots."},
        {"columns",
         QStringLiteral("Panel width in characters, 1 to %1 (default %2).")
             .arg(led::kMostCharacters)
             .arg(defaults.characters),
         "n"},
        {"outside-temp",
         QStringLiteral("What the outside thermometer shows, in degrees Celsius (default %1).")
             .arg(number(defaults.outsideTemperature)),
         "degrees"},
        {"inside-temp",
         QStringLiteral("What the inside thermometer shows, in degrees Celsius (default %1).")
             .arg(number(defaults.insideTemperature)),
         "degrees"},
    };
}

bool readWindowOptions(const QCommandLineParser& parser, WindowSettings& settings,
                       QString& problem) {
    if (!parser.isSet("window")) {
        // Without --window, the first of the three options found set, in this order, is the one
        // reported.
        for (const QString name : {"columns", "outside-temp", "inside-temp"}) {
            if (parser.isSet(name)) {
                problem = QStringLiteral("--%1 goes with --window.").arg(name);
                return false;
            }
        }
        return true;
    }
    if (parser.isSet("columns")) {
        bool ok = false;
        // toInt fails on text that is not a whole number, such as "12.5" or "", and the width
        // check then covers the 1 to kMostCharacters range.
        settings.panel.characters = parser.value("columns").toInt(&ok);
        if (!ok || !led::isValidWidth(settings.panel.characters)) {
            problem = QStringLiteral("--columns wants a number of characters from 1 to %1, not "
                                     "\"%2\".")
                          .arg(led::kMostCharacters)
                          .arg(parser.value("columns"));
            return false;
        }
    }
    // The && stops at the first failure, so when --outside-temp is wrong, --inside-temp is not
    // read and the problem names the outside thermometer.
    return readTemperature(parser, "outside-temp", settings.panel.outsideTemperature, problem) &&
           readTemperature(parser, "inside-temp", settings.panel.insideTemperature, problem);
}

std::unique_ptr<SimulatorWindow> openWindowIfAsked(const QCommandLineParser& parser,
                                                   DisplaySimulator& display,
                                                   const WindowSettings& settings) {
    if (!parser.isSet("window"))
        return nullptr;
    // The caller owns the returned window and must keep it alive for as long as it should stay on
    // screen.
    auto window = std::make_unique<SimulatorWindow>(display, settings);
    window->show();
    return window;
}

} // namespace lumora
