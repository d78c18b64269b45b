#include "calendarview/day_detail_model.hpp"

#include <cstdint>
#include <string_view>

#include "engine/almanac.hpp"
#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/seasonal_counts.hpp"
#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"
#include "engine/utf8_list.hpp"
#include "reminders/reminder_keys.hpp"

namespace qelmora {
namespace {

using U16 = std::uint16_t;

constexpr std::string_view kWeekdayNames = "星期日星期一星期二星期三星期四星期五星期六";
constexpr std::size_t kWeekdayNameChars = 3;

struct LunarDay {
    int year = 0;
    int month = 0;
    int day = 0;
    int term = 0;
};

LunarDay LunarDayOf(int year, int month, int day) {
    std::uint16_t lunarYear = 0;
    std::int16_t lunarMonth = 0;
    std::int16_t lunarDay = 0;
    const std::uint16_t term = SolarToLunar(static_cast<U16>(year), static_cast<U16>(month), static_cast<U16>(day),
                                            lunarYear, lunarMonth, lunarDay);
    return {lunarYear, lunarMonth, lunarDay, term};
}

std::string WeekdayName(int year, int month, int day) {
    const std::size_t weekday = SolarWeekday(static_cast<U16>(year), static_cast<U16>(month), static_cast<U16>(day));
    return std::string(kWeekdayNames.substr(weekday * kWeekdayNameChars * detail::kCjkCharBytes,
                                            kWeekdayNameChars * detail::kCjkCharBytes));
}

// The solar month runs from one month's first solar term to the next one's. Its branch position
// (0 = 丑 … 11 = 子) decides the officer, and its base year's stem decides the month's stem.
struct SolarMonth {
    int branch = 0;
    int baseYear = 0;
    int yearName = 0;  // the lunar year whose name the lunar date line shows
};

SolarMonth SolarMonthOf(int year, int month, int day, int lunarYear) {
    const bool beforeFirstTerm = day < FirstTermDay(static_cast<U16>(year), static_cast<U16>(month));
    const int lunarYearOfDecember = LunarDayOf(year - 1, 12, 1).year;
    if (month == 1) {
        if (beforeFirstTerm) return {11, lunarYear, lunarYearOfDecember};
        return {0, lunarYearOfDecember, lunarYearOfDecember};
    }
    if (month == 2) {
        if (beforeFirstTerm) return {0, lunarYearOfDecember, lunarYearOfDecember};
        const int lunarYearOfMarch = LunarDayOf(year, 3, 1).year;
        return {1, lunarYearOfMarch, lunarYearOfMarch};
    }
    return {beforeFirstTerm ? month - 2 : month - 1, lunarYear, lunarYear};
}

int MonthStemIndex(const SolarMonth& solarMonth) {
    const int k = solarMonth.branch == 0 ? 12 : solarMonth.branch;
    return (detail::Modulo(solarMonth.baseYear - 3, 10) * 2 + k) % 10;
}

// The advice text starts with the officer's character after a blank: " 除日  宜：…".
std::string OfficerNameOf(std::string_view advice) {
    const std::size_t start = advice.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return std::string(advice.substr(start, detail::kCjkCharBytes));
}

}  // namespace

std::string SeasonalHint(int year, int month, int day) {
    switch (month) {
    case 12:
    case 1:
    case 2:
    case 3:
        return NineNinesLabel(year, month, day);
    case 7:
    case 8:
        return DogDaysLabel(year, month, day);
    default:
        return {};
    }
}

DayDetail ComputeDayDetail(const ShownMonth& shown, int day) {
    const int year = shown.year;
    const int month = shown.month;
    const LunarDay lunar = LunarDayOf(year, month, day);
    const SolarMonth solarMonth = SolarMonthOf(year, month, day, lunar.year);
    // The line shows the reader's names; the keys below keep the form stored files rely on.
    const bool inLeapMonth = IsInLeapMonth(static_cast<U16>(year), static_cast<U16>(month), static_cast<U16>(day));

    DayDetail detail;
    detail.dateLine = shown.yearCaption + "年" + shown.monthCaption + "月 " + WeekdayName(year, month, day);
    detail.dayNumber = std::to_string(day);
    detail.yearName = LunarYearName(static_cast<U16>(solarMonth.yearName));
    detail.lunarMonthName = LunarMonthDisplayName(static_cast<U16>(lunar.month), inLeapMonth);
    detail.lunarDayName = LunarDayDisplayName(static_cast<U16>(lunar.day));
    detail.lunarDateLine = detail.yearName + " " + detail.lunarMonthName + " " + detail.lunarDayName;
    detail.termLine = SolarTermName(static_cast<U16>(lunar.term)) + " " + SeasonalHint(year, month, day);
    detail.dayStemBranch = DayStemBranchName(year, month, day);
    detail.monthStemBranch = MonthStemBranchName(MonthStemIndex(solarMonth), solarMonth.branch);
    detail.officerAdvice = DayOfficerAdvice(solarMonth.branch, DayBranchIndex(year, month, day));
    detail.officerName = OfficerNameOf(detail.officerAdvice);
    // The keys under which the reminder editor files a note for this day: the same keys the
    // reminder checks form for today.
    detail.solarKey = reminders::SolarReminderKey(month, day);
    detail.lunarKey = reminders::LunarReminderKey(lunar.month, lunar.day);
    return detail;
}

}  // namespace qelmora
