#include "calendarview/day_detail_model.hpp"

#include <string_view>

#include "engine/almanac.hpp"
#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/seasonal_counts.hpp"
#include "engine/lunar_names.hpp"
#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"
#include "engine/utf8_list.hpp"
#include "reminders/reminder_keys.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kWeekdayNames = "星期日星期一星期二星期三星期四星期五星期六";
constexpr std::size_t kWeekdayNameChars = 3;

std::string WeekdayName(SolarDate date) {
    const auto weekday = static_cast<std::size_t>(WeekdayOf(date));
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
    const bool beforeFirstTerm = day < FirstTermDay(year, month);
    const int lunarYearOfDecember = ToLunar({year - 1, 12, 1}).year;
    if (month == 1) {
        if (beforeFirstTerm) return {11, lunarYear, lunarYearOfDecember};
        return {0, lunarYearOfDecember, lunarYearOfDecember};
    }
    if (month == 2) {
        if (beforeFirstTerm) return {0, lunarYearOfDecember, lunarYearOfDecember};
        const int lunarYearOfMarch = ToLunar({year, 3, 1}).year;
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
    const SolarDate date{year, month, day};
    const LunarDate lunar = ToLunar(date);
    const SolarMonth solarMonth = SolarMonthOf(year, month, day, lunar.year);

    DayDetail detail;
    detail.dateLine = shown.yearCaption + "年" + shown.monthCaption + "月 " + WeekdayName(date);
    detail.dayNumber = std::to_string(day);
    // The line shows the reader's names; the keys below keep the form stored files rely on.
    detail.yearName = LunarYearName(solarMonth.yearName);
    detail.lunarMonthName = LunarMonthDisplayName(lunar);
    detail.lunarDayName = LunarDayDisplayName(lunar);
    detail.lunarDateLine = detail.yearName + " " + detail.lunarMonthName + " " + detail.lunarDayName;
    detail.termLine = SolarTermName(SolarTermOn(date)) + " " + SeasonalHint(year, month, day);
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
