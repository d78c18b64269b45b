/*
 * Finds the festivals of a Gregorian date by three routes: a table of lunar dates, the day before
 * the lunar new year, and the solar term 清明. TraditionalFestivalName tries them in that order and
 * stops at the first hit. FestivalsOfDay puts that result ahead of the fixed Gregorian festival,
 * so its list holds at most two names.
 */
#include "engine/traditional_festivals.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "engine/almanac.hpp"
#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

struct LunarFestival {
    int month;
    int day;
    std::string_view name;
};

// 除夕 has no row because the last day of the twelfth month may be the 29th or the 30th;
// IsNewYearsEve finds it from the following day instead.
constexpr std::array<LunarFestival, 10> kLunarFestivals{{
    {1, 1, "春节"},
    {1, 15, "元宵节"},
    {2, 2, "龙抬头"},
    {5, 5, "端午节"},
    {7, 7, "七夕节"},
    {7, 15, "中元节"},
    {8, 15, "中秋节"},
    {9, 9, "重阳节"},
    {12, 8, "腊八节"},
    {12, 23, "小年"},
}};

constexpr std::string_view kNewYearsEve = "除夕";
constexpr std::string_view kQingmingFestival = "清明节";
constexpr std::string_view kNoFestival = "无";
// The first term of April.
constexpr int kQingmingTerm = 7;
constexpr int kQingmingFixedMonth = 4;
constexpr int kQingmingFixedDay = 4;

bool IsLunarNewYear(const LunarDate& date) { return !date.isLeapMonth && date.month == 1 && date.day == 1; }

// The lunar new year of the following day: 2050-12-31 looks at 2051-01-01, which still lies in
// lunar year 2050 and so in the tables.
bool IsNewYearsEve(int year, int month, int day) {
    // The following day may lie in the next month or year, hence the three cases: 31 January asks
    // about 1 February, and 31 December about 1 January.
    if (day < DaysInMonth(year, month)) {
        return IsLunarNewYear(ToLunar({year, month, day + 1}));
    }
    if (month < 12) return IsLunarNewYear(ToLunar({year, month + 1, 1}));
    return IsLunarNewYear(ToLunar({year + 1, 1, 1}));
}

std::string LunarFestivalName(const LunarDate& date) {
    // A leap month carries the number of the month it repeats, so without this test 端午节 would come
    // twice in a year with a leap fifth month.
    if (date.isLeapMonth) return {};
    for (const LunarFestival& festival : kLunarFestivals) {
        if (festival.month == date.month && festival.day == date.day) return std::string(festival.name);
    }
    return {};
}

bool IsQingmingDay(int year, int month, int day) {
    return SolarTermOn({year, month, day}) == kQingmingTerm;
}

// The fixed Gregorian festival as the layer shows it: 清明节 only comes from the term there.
std::string GregorianFestivalName(int month, int day, bool traditionalFestivals) {
    const std::string name = SolarFestivalName(month, day);
    // The lookup answers 无 for a day without a festival, which must become empty or it would be
    // listed as a name.
    if (name == kNoFestival) return {};
    // 4 April is dropped whichever day the term falls on. Otherwise 清明节 would appear twice when
    // the term is on the 4th, and on two days running when it is on the 5th.
    if (traditionalFestivals && month == kQingmingFixedMonth && day == kQingmingFixedDay) return {};
    return name;
}

}  // namespace

std::string TraditionalFestivalName(int year, int month, int day) {
    // Keeps years outside the tables away from the lunar conversion below.
    if (!IsYearInRange(year)) return {};
    std::string name = LunarFestivalName(ToLunar({year, month, day}));
    if (!name.empty()) return name;
    if (IsNewYearsEve(year, month, day)) return std::string(kNewYearsEve);
    if (IsQingmingDay(year, month, day)) return std::string(kQingmingFestival);
    return {};
}

std::vector<std::string> FestivalsOfDay(int year, int month, int day, bool traditionalFestivals) {
    std::vector<std::string> festivals;
    if (traditionalFestivals) {
        std::string traditional = TraditionalFestivalName(year, month, day);
        if (!traditional.empty()) festivals.push_back(std::move(traditional));
    }
    std::string gregorian = GregorianFestivalName(month, day, traditionalFestivals);
    if (!gregorian.empty()) festivals.push_back(std::move(gregorian));
    return festivals;
}

}  // namespace qelmora
