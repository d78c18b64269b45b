#include "cli/day_names.hpp"

#include "engine/almanac.hpp"
#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/seasonal_counts.hpp"
#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora::cli {
namespace {

struct Lunar {
    std::uint16_t year = 0;
    std::int16_t month = 0;
    std::int16_t day = 0;
    std::uint16_t term = 0;
};

Lunar ToLunar(int year, int month, int day) {
    Lunar lunar;
    lunar.term = SolarToLunar(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                              static_cast<std::uint16_t>(day), lunar.year, lunar.month, lunar.day);
    return lunar;
}

}  // namespace

std::string DayCellName(int year, int month, int day) {
    const std::string festival = SolarFestivalName(static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day));
    if (festival != "无") return festival;
    const Lunar lunar = ToLunar(year, month, day);
    if (lunar.term != 0) return SolarTermName(lunar.term);
    if (lunar.day == 1) return LunarMonthName(static_cast<std::uint16_t>(lunar.month));
    return LunarDayName(static_cast<std::uint16_t>(lunar.day));
}

std::string DayCellHint(int year, int month, int day) {
    if (month == 12 || month <= 3) return NineNinesLabel(year, month, day);
    if (month == 7 || month == 8) return DogDaysLabel(year, month, day);
    return {};
}

std::string MonthYearName(int year, int month) {
    // The month view names the year of the month's last day; in January it names the lunar year
    // of the same day in the previous November, the year still current when January began.
    const int lastDay = SolarMonthDays(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month));
    const Lunar lunar = month == 1 ? ToLunar(year - 1, 11, lastDay) : ToLunar(year, month, lastDay);
    return LunarYearName(lunar.year);
}

}  // namespace qelmora::cli
