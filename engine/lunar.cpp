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
constexpr LunarDate LocateInYear(int yearIndex, std::int32_t offset) {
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

constexpr LunarDate FromDayCountOutsideTables(std::int32_t dayCount) {
    if (dayCount < kLunar1900TwelfthMonthCount) return {1900, 11, dayCount + 11};
    if (dayCount < kFirstNewYearCount) return {1900, 12, dayCount - 18};
    return {kLastYear + 1, 1, dayCount - kPastLastYearCount + 1};
}

constexpr bool IsInTables(std::int32_t dayCount) {
    return dayCount >= kFirstNewYearCount && dayCount < kPastLastYearCount;
}

// The year index of a count inside the tables: an estimate from the mean year, corrected by at
// most a step or two.
constexpr int YearIndexOfCount(std::int32_t dayCount) {
    int index = static_cast<int>((static_cast<std::int64_t>(dayCount - kFirstNewYearCount) * 10000) / 3652422);
    if (index > kYearCount - 1) index = kYearCount - 1;
    while (kNewYearCounts[index] > dayCount) --index;
    while (kNewYearCounts[index + 1] <= dayCount) ++index;
    return index;
}

// The lunar date of a day count, searched in the year tables.
constexpr LunarDate LunarOfCount(std::int32_t dayCount) {
    if (!IsInTables(dayCount)) return FromDayCountOutsideTables(dayCount);
    const int index = YearIndexOfCount(dayCount);
    return LocateInYear(index, dayCount - kNewYearCounts[index]);
}

// The conversion of a Gregorian date as one load: a table of the half months of 1901..2050
// (days 1 to 15, and 16 to 31), generated at build time from the year tables above. Lunar
// months last 29 or 30 days, so a half month holds at most one first day of a lunar month. An
// entry describes the lunar month of the half's first day and the one that begins within the
// half (if one does), and the half's solar term. Days 29 to 31 of a shorter month count on into
// the next, as DaysBetween counts them. 3,600 entries of 8 bytes.
//
// Entry bits: 0..15 the lunar month of the half's first day, 16..31 the next lunar month, each
// as a month record; 32..37 the day the next lunar month begins, or 32 when none does; 40..44
// the day of the half's solar term; 48..52 that term's number.
// A month record: bits 0..5 the lunar day of Gregorian day 0 of the month plus 32 (the lunar day
// of a date is its day plus this, minus 32), 6..9 the month number, 10 the leap flag, 11 set
// when the lunar year is the Gregorian year before.
constexpr int kHalfMonthCount = kYearCount * 12 * 2;
constexpr int kDayBias = 32;
constexpr int kNoMonthStart = 32;
constexpr int kNextRecordShift = 16;
constexpr int kMonthStartShift = 32;
constexpr int kTermDayShift = 40;
constexpr int kTermShift = 48;

constexpr int HalfMonthIndex(int year, int month, int day) {
    return ((year - kFirstYear) * 12 + month - 1) * 2 + (day > 15 ? 1 : 0);
}

// `dayOffset` is the lunar day minus the Gregorian day throughout the lunar month's run.
constexpr std::uint64_t MonthRecord(const LunarDate& date, int dayOffset, int gregorianYear) {
    return static_cast<std::uint64_t>(dayOffset + kDayBias) | static_cast<std::uint64_t>(date.month) << 6 |
           (date.isLeapMonth ? 1u << 10 : 0u) | (date.year < gregorianYear ? 1u << 11 : 0u);
}

constexpr std::uint64_t HalfMonthEntry(int year, int month, int half) {
    const int firstDay = half == 0 ? 1 : 16;
    const int lastDay = half == 0 ? 15 : 31;
    const std::int32_t firstCount = DaysBetween({kFirstYear, 1, 1}, {year, month, firstDay});
    const LunarDate first = LunarOfCount(firstCount);
    // Day 30 of the lunar month if it has one, else already the next month's first day.
    const std::int32_t dayThirtyCount = firstCount + 30 - first.day;
    const std::int32_t nextStartCount = LunarOfCount(dayThirtyCount).day == 1 ? dayThirtyCount : dayThirtyCount + 1;
    const int nextStartDay = firstDay + (nextStartCount - firstCount);
    const LunarDate next = LunarOfCount(nextStartCount);
    const std::uint8_t termByte = data::kSolarTermDays[static_cast<std::size_t>((year - kFirstYear) * 12 + month - 1)];
    const int termDay = half == 0 ? 15 - (termByte >> 4) : 15 + (termByte & 0x0F);
    const int term = 2 * month - (half == 0 ? 1 : 0);
    const bool nextStartsInHalf = nextStartDay <= lastDay;
    const std::uint64_t firstRecord = MonthRecord(first, first.day - firstDay, year);
    const std::uint64_t nextRecord = nextStartsInHalf ? MonthRecord(next, 1 - nextStartDay, year) : firstRecord;
    return firstRecord | nextRecord << kNextRecordShift |
           static_cast<std::uint64_t>(nextStartsInHalf ? nextStartDay : kNoMonthStart) << kMonthStartShift |
           static_cast<std::uint64_t>(termDay) << kTermDayShift | static_cast<std::uint64_t>(term) << kTermShift;
}

constexpr std::array<std::uint64_t, kHalfMonthCount> kHalfMonths = [] {
    std::array<std::uint64_t, kHalfMonthCount> entries{};
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            entries[static_cast<std::size_t>(HalfMonthIndex(year, month, 1))] = HalfMonthEntry(year, month, 0);
            entries[static_cast<std::size_t>(HalfMonthIndex(year, month, 16))] = HalfMonthEntry(year, month, 1);
        }
    }
    return entries;
}();

constexpr bool HasHalfMonth(int year, int month, int day) {
    return static_cast<unsigned>(year - kFirstYear) < kYearCount && static_cast<unsigned>(month - 1) < 12 &&
           static_cast<unsigned>(day - 1) < 31;
}

// A date of the half-month table: its lunar date from the entry, and its solar term (0 or 1..24).
struct TableDay {
    LunarDate lunar;
    int term;
};

inline TableDay FromHalfMonth(int year, int month, int day) {
    const std::uint64_t entry = kHalfMonths[static_cast<std::size_t>(HalfMonthIndex(year, month, day))];
    const int nextStartDay = static_cast<int>((entry >> kMonthStartShift) & 63u);
    const auto record = static_cast<std::uint32_t>(entry >> (day >= nextStartDay ? kNextRecordShift : 0));
    const int termDay = static_cast<int>((entry >> kTermDayShift) & 31u);
    const int term = day == termDay ? static_cast<int>((entry >> kTermShift) & 31u) : 0;
    return {{year - static_cast<int>((record >> 11) & 1u), static_cast<int>((record >> 6) & 15u),
             day + static_cast<int>(record & 63u) - kDayBias, ((record >> 10) & 1u) != 0},
            term};
}

void Write(const LunarDate& date, std::uint16_t& lunarYear, std::int16_t& lunarMonth, std::int16_t& lunarDay) {
    lunarYear = static_cast<std::uint16_t>(date.year);
    lunarMonth = static_cast<std::int16_t>(date.month);
    lunarDay = static_cast<std::int16_t>(date.day);
}

// Dates the half-month table does not hold. Kept out of line so that the table's path needs no
// stack frame.
[[gnu::noinline]] std::uint16_t SolarToLunarOutsideTable(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                                                         std::uint16_t& lunarYear, std::int16_t& lunarMonth,
                                                         std::int16_t& lunarDay) {
    Write(LunarOfCount(DaysBetween({kFirstYear, 1, 1}, {year, month, day})), lunarYear, lunarMonth, lunarDay);
    return SolarTermOnDate(year, month, day);
}

}  // namespace

LunarDate ToLunar(SolarDate date) {
    if (HasHalfMonth(date.year, date.month, date.day)) return FromHalfMonth(date.year, date.month, date.day).lunar;
    return LunarOfCount(DaysBetween({kFirstYear, 1, 1}, date));
}

LunarDate LunarOfDayCount(std::int32_t dayCount) { return LunarOfCount(dayCount); }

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
    if (!HasHalfMonth(year, month, day)) return SolarToLunarOutsideTable(year, month, day, lunarYear, lunarMonth, lunarDay);
    const TableDay found = FromHalfMonth(year, month, day);
    Write(found.lunar, lunarYear, lunarMonth, lunarDay);
    return static_cast<std::uint16_t>(found.term);
}

bool IsInLeapMonth(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return ToLunar({year, month, day}).isLeapMonth;
}

}  // namespace qelmora
