// SPDX-License-Identifier: GPL-3.0-or-later
#include "led/live_content.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumora::led {
namespace {

constexpr std::array<const char*, 7> kDayNames{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
constexpr std::array<const char*, 7> kLongDayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr char kDegreeSign = char(0xB0);

// Pads to at least two digits, so 7 gives "07"; a longer number such as 123 is not cut.
QByteArray twoDigits(int value) {
    return QByteArray::number(value).rightJustified(2, '0');
}

// Five characters as "-xx,x" promises: the sign, the digits right-aligned, a decimal comma.
QByteArray temperature(double celsius) {
    // The thermometer has two digits before the comma, so 123.4 shows as 99.9 and -150 as -99.9.
    const double shown = std::clamp(celsius, -kHighestTemperature, kHighestTemperature);
    // Rounding to tenths comes before the split, so -4.46 becomes -45 tenths, then "-4,5", padded
    // to " -4,5". The sign follows the rounded value, so -0.04 shows "+0,0".
    const int tenths = int(std::lround(shown * 10));
    const int size = std::abs(tenths);
    const QByteArray text = (tenths < 0 ? "-" : "+") + QByteArray::number(size / 10) + ',' +
                            QByteArray::number(size % 10);
    return text.rightJustified(5, ' ');
}

} // namespace

QByteArray fieldText(Field field, const Readings& readings) {
    // The player's clock runs in UTC; the conversion here gives local hours and dates to every
    // field below.
    const QDateTime local = readings.now.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    const QByteArray day = twoDigits(date.day());
    const QByteArray month = twoDigits(date.month());
    // Only the last two digits of the year are kept: 2024 gives "24".
    const QByteArray year = twoDigits(date.year() % 100);
    switch (field) {
    case Field::Time:
        return twoDigits(time.hour()) + ':' + twoDigits(time.minute());
    case Field::TimeWithSeconds:
        return twoDigits(time.hour()) + ':' + twoDigits(time.minute()) + ':' +
               twoDigits(time.second());
    case Field::DayMonthDots:
        return day + '.' + month;
    case Field::DayMonthYearDots:
        return day + '.' + month + '.' + year;
    case Field::DayMonthSlash:
        return day + '/' + month;
    case Field::DayMonthYearSlash:
        return day + '/' + month + '/' + year;
    case Field::DayOfMonth:
        return twoDigits(date.day());
    case Field::MonthName:
        // Months run 1 to 12 and Qt's days of the week run 1 for Monday to 7 for Sunday, so
        // subtracting one gives the array index.
        return kMonthNames[std::size_t(date.month() - 1)];
    case Field::DayName:
        return kDayNames[std::size_t(date.dayOfWeek() - 1)];
    case Field::LongDayName:
        return kLongDayNames[std::size_t(date.dayOfWeek() - 1)];
    case Field::OutsideTemperature:
        return temperature(readings.outsideTemperature);
    case Field::InsideTemperature:
        return temperature(readings.insideTemperature);
    case Field::DegreeSign:
        return QByteArray(1, kDegreeSign);
    }
    // Reached only with a value outside the enum, which gives no characters.
    return {};
}

} // namespace lumora::led
