#include "engine/lunar.hpp"

#include <array>

#include "engine/calendar_data.hpp"
#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

// Lunar year 1900 is not in the tables; the days of 1901 before its new year belong to its
// eleventh month (from 1900-12-22, count -10) and its 30-day twelfth month (from 1901-01-20).
constexpr std::int32_t kFirstNewYearCount = 49;  // 1901-02-19
constexpr std::int32_t kLunar1900TwelfthMonthCount = 19;
constexpr int kMonthsBits = 16;

constexpr int YearIndex(int year) { return year - kFirstYear; }

constexpr int LeapMonthAt(int yearIndex) {
    const std::uint8_t pair = data::kLunarLeapMonths[static_cast<std::size_t>(yearIndex / 2)];
    return yearIndex % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

constexpr int MonthCountAt(int yearIndex) { return LeapMonthAt(yearIndex) != 0 ? 13 : 12; }

// Length of the month in calendar position p (0-based, the leap month counted in its place).
constexpr int MonthLengthAt(int yearIndex, int position) {
    const std::uint16_t entry = data::kLunarMonthLengths[static_cast<std::size_t>(yearIndex)];
    return 29 + ((entry >> (kMonthsBits - 1 - position)) & 1);
}

// Where each month of a lunar year begins, in days from its new year, with the year's length
// after the last month; unused slots hold a value no offset reaches.
struct YearLayout {
    std::array<std::uint16_t, 14> monthStarts{};
    int leapPosition = 0;  // calendar position of the leap month, or 0 for none
};

constexpr YearLayout LayoutAt(int yearIndex) {
    YearLayout layout;
    layout.monthStarts.fill(0xFFFF);
    layout.leapPosition = LeapMonthAt(yearIndex);
    std::uint16_t start = 0;
    for (int position = 0; position < MonthCountAt(yearIndex); ++position) {
        layout.monthStarts[static_cast<std::size_t>(position)] = start;
        start = static_cast<std::uint16_t>(start + MonthLengthAt(yearIndex, position));
    }
    layout.monthStarts[static_cast<std::size_t>(MonthCountAt(yearIndex))] = start;
    return layout;
}

constexpr std::array<YearLayout, kYearCount> kYearLayouts = [] {
    std::array<YearLayout, kYearCount> layouts{};
    for (int index = 0; index < kYearCount; ++index) layouts[static_cast<std::size_t>(index)] = LayoutAt(index);
    return layouts;
}();

constexpr int YearDaysAt(int yearIndex) {
    return kYearLayouts[static_cast<std::size_t>(yearIndex)].monthStarts[static_cast<std::size_t>(MonthCountAt(yearIndex))];
}

// Day count of the first day of each lunar year 1901..2051, derived from the two tables.
constexpr std::array<std::int32_t, kYearCount + 1> kNewYearCounts = [] {
    std::array<std::int32_t, kYearCount + 1> counts{};
    counts[0] = kFirstNewYearCount;
    for (int index = 0; index < kYearCount; ++index) counts[index + 1] = counts[index] + YearDaysAt(index);
    return counts;
}();
constexpr std::int32_t kPastLastYearCount = kNewYearCounts[kYearCount];

static_assert(kNewYearCounts[YearIndex(2012)] == 40564, "lunar year 2012 begins on 2012-01-23");
static_assert(kPastLastYearCount == 54828, "lunar year 2050 ends on 2051-02-10, the day before count 54828");

// Months last 29 or 30 days, so the month holding an offset is the one at offset / 30 or the
// next: one comparison finds it.
LunarDate LocateInYear(int yearIndex, std::int32_t offset) {
    const YearLayout& layout = kYearLayouts[static_cast<std::size_t>(yearIndex)];
    auto position = static_cast<std::size_t>(offset / 30);
    if (offset >= layout.monthStarts[position + 1]) ++position;
    // Positions after a leap month are one ahead of the month numbers.
    const int leapPosition = layout.leapPosition;
    const bool afterLeap = leapPosition != 0 && static_cast<int>(position) >= leapPosition;
    const int month = static_cast<int>(position) + (afterLeap ? 0 : 1);
    return {kFirstYear + yearIndex, month, offset - layout.monthStarts[position] + 1,
            leapPosition != 0 && static_cast<int>(position) == leapPosition};
}

LunarDate FromDayCountOutsideTables(std::int32_t dayCount) {
    if (dayCount < kLunar1900TwelfthMonthCount) return {1900, 11, dayCount + 11};
    if (dayCount < kFirstNewYearCount) return {1900, 12, dayCount - 18};
    return {kLastYear + 1, 1, dayCount - kPastLastYearCount + 1};
}

bool IsInTables(std::int32_t dayCount) {
    return dayCount >= kFirstNewYearCount && dayCount < kPastLastYearCount;
}

// The year index of a count inside the tables: an estimate from the mean year, corrected by at
// most a step or two.
int YearIndexOfCount(std::int32_t dayCount) {
    int index = static_cast<int>((static_cast<std::int64_t>(dayCount - kFirstNewYearCount) * 10000) / 3652422);
    if (index > kYearCount - 1) index = kYearCount - 1;
    while (kNewYearCounts[index] > dayCount) --index;
    while (kNewYearCounts[index + 1] <= dayCount) ++index;
    return index;
}

void Write(const LunarDate& date, std::uint16_t& lunarYear, std::int16_t& lunarMonth, std::int16_t& lunarDay) {
    lunarYear = static_cast<std::uint16_t>(date.year);
    lunarMonth = static_cast<std::int16_t>(date.month);
    lunarDay = static_cast<std::int16_t>(date.day);
}

}  // namespace

LunarDate ToLunar(SolarDate date) {
    const std::int32_t dayCount = DaysBetween({1901, 1, 1}, date);
    if (!IsYearInRange(date.year) || !IsInTables(dayCount)) return LunarOfDayCount(dayCount);
    // A lunar year starts in January or February of the Gregorian year of its number, so the
    // Gregorian year picks the lunar year directly.
    int index = YearIndex(date.year);
    if (dayCount < kNewYearCounts[index]) --index;
    return LocateInYear(index, dayCount - kNewYearCounts[index]);
}

LunarDate LunarOfDayCount(std::int32_t dayCount) {
    if (!IsInTables(dayCount)) return FromDayCountOutsideTables(dayCount);
    const int index = YearIndexOfCount(dayCount);
    return LocateInYear(index, dayCount - kNewYearCounts[index]);
}

std::uint16_t LunarLeapMonth(std::uint16_t year) {
    return IsYearInRange(year) ? static_cast<std::uint16_t>(LeapMonthAt(YearIndex(year))) : 0;
}

std::uint32_t LunarMonthDays(std::uint16_t year, std::uint16_t month) {
    if (!IsMonthInRange(month)) return 0;
    if (!IsYearInRange(year)) return 30;
    const int index = YearIndex(year);
    const int leapMonth = LeapMonthAt(index);
    const int position = (leapMonth != 0 && leapMonth < month) ? month : month - 1;
    const std::uint32_t days = static_cast<std::uint32_t>(MonthLengthAt(index, position));
    const std::uint32_t leapDays = leapMonth == month ? static_cast<std::uint32_t>(MonthLengthAt(index, position + 1)) : 0;
    return (leapDays << 16) | days;
}

std::uint16_t LunarYearDays(std::uint16_t year) {
    return IsYearInRange(year) ? static_cast<std::uint16_t>(YearDaysAt(YearIndex(year))) : 360;
}

void LunarFromDayCount(std::int32_t dayCount, std::uint16_t& lunarYear, std::int16_t& lunarMonth,
                       std::int16_t& lunarDay) {
    Write(LunarOfDayCount(dayCount), lunarYear, lunarMonth, lunarDay);
}

std::uint16_t SolarToLunar(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                           std::uint16_t& lunarYear, std::int16_t& lunarMonth, std::int16_t& lunarDay) {
    Write(ToLunar({year, month, day}), lunarYear, lunarMonth, lunarDay);
    return SolarTermOnDate(year, month, day);
}

bool IsInLeapMonth(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return ToLunar({year, month, day}).isLeapMonth;
}

}  // namespace qelmora
