// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>

// What the display fills in by itself: the clock, the date and its two thermometers.
namespace lumora::led {

// Each field always takes the same number of characters, so a message keeps its width as
// the clock runs.
enum class Field {
    Time,               // "`Ahh:mm"     09:07
    TimeWithSeconds,    // "`Ahh:mm:ss"  09:07:03
    DayMonthDots,       // "`Bdd.mm"     05.03
    DayMonthYearDots,   // "`Bdd.mm.yy"  05.03.24
    DayMonthSlash,      // "`Bdd/mm"     05/03
    DayMonthYearSlash,  // "`Bdd/mm/yy"  05/03/24
    DayOfMonth,         // "`Bdd"        05
    MonthName,          // "`Cmmm"       Mar
    DayName,            // "`Edd"        Tu
    LongDayName,        // "`Dddd"       Tue
    OutsideTemperature, // "`G-xx,x"      -4,5
    InsideTemperature,  // "`F-xx,x"     +21,5
    DegreeSign,         // "`2"
};

inline constexpr double kDefaultOutsideTemperature = -4.5;
inline constexpr double kDefaultInsideTemperature = 21.5;
// The thermometers show two digits before the comma.
inline constexpr double kHighestTemperature = 99.9;

struct Readings {
    // The clock and the date show it in local time, whatever time it is given in.
    QDateTime now;
    double outsideTemperature = kDefaultOutsideTemperature;
    double insideTemperature = kDefaultInsideTemperature;
};

// The field's characters in the display's code page.
QByteArray fieldText(Field field, const Readings& readings);

} // namespace lumora::led
