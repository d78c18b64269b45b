#pragma once

#include <array>
#include <cstdint>

#include "engine/dates.hpp"

// Gregorian date arithmetic. These operations use no table indexed by year and are correct for
// every year from 1 to 65535. They are defined here so that callers converting many dates (the
// lunar conversion above all) get them inlined.
namespace qelmora {

namespace detail {

// Days before each month in a common year, and the same values modulo 7.
inline constexpr std::array<std::int32_t, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
inline constexpr std::array<std::int32_t, 12> kWeekdayShiftOfMonth{0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};

constexpr std::int32_t LeapDaysBefore(std::int32_t year) {
    const std::int32_t previous = year - 1;
    return previous / 4 - previous / 100 + previous / 400;
}

}  // namespace detail

[[nodiscard]] constexpr bool IsSolarLeapYear(std::uint16_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days in the month: 28 to 31, or 0 for a month outside 1..12.
[[nodiscard]] constexpr std::uint16_t SolarMonthDays(std::uint16_t year, std::uint16_t month) {
    switch (month) {
        case 2:
            return IsSolarLeapYear(year) ? 29 : 28;
        case 4: case 6: case 9: case 11:
            return 30;
        case 1: case 3: case 5: case 7: case 8: case 10: case 12:
            return 31;
        default:
            return 0;
    }
}

namespace detail {

constexpr std::int32_t LeapDayThisYear(std::uint16_t year, std::uint16_t month) {
    return (IsSolarLeapYear(year) && month > 2) ? 1 : 0;
}

constexpr bool IsMonth(std::uint16_t month) { return month >= 1 && month <= 12; }

// Days since a fixed origin; the difference of two is what SolarDayDiff answers.
constexpr std::int32_t DayNumber(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return 365 * year + LeapDaysBefore(year) + kDaysBeforeMonth[month - 1u] + LeapDayThisYear(year, month) + day;
}

}  // namespace detail

// 0 = Sunday … 6 = Saturday. A month outside 1..12 answers 0.
[[nodiscard]] constexpr std::uint16_t SolarWeekday(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    if (!detail::IsMonth(month)) return 0;
    const std::int32_t previous = static_cast<std::int32_t>(year) - 1;
    const std::int32_t s = previous % 7 + detail::LeapDaysBefore(year) + detail::kWeekdayShiftOfMonth[month - 1u] +
                           day + detail::LeapDayThisYear(year, month);
    // For year 0 the sum can be negative; keep the result in 0..6.
    return static_cast<std::uint16_t>(((s % 7) + 7) % 7);
}

// Days from the second date to the first (positive when the first is later). Days past the end
// of their month are counted on. A month outside 1..12 in either date answers 0.
[[nodiscard]] constexpr std::int32_t SolarDayDiff(std::uint16_t year1, std::uint16_t month1, std::uint16_t day1,
                                                  std::uint16_t year2, std::uint16_t month2, std::uint16_t day2) {
    if (!detail::IsMonth(month1) || !detail::IsMonth(month2)) return 0;
    return detail::DayNumber(year1, month1, day1) - detail::DayNumber(year2, month2, day2);
}

// The same operations for dates held as values. Years and months outside the 16-bit range the
// operations above take are outside the calendar; callers pass dates of the calendar.

[[nodiscard]] constexpr bool IsLeapYear(int year) { return IsSolarLeapYear(static_cast<std::uint16_t>(year)); }

[[nodiscard]] constexpr int DaysInMonth(int year, int month) {
    return SolarMonthDays(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month));
}

// 0 = Sunday … 6 = Saturday.
[[nodiscard]] constexpr int WeekdayOf(SolarDate date) {
    return SolarWeekday(static_cast<std::uint16_t>(date.year), static_cast<std::uint16_t>(date.month),
                        static_cast<std::uint16_t>(date.day));
}

// The date of the next day.
[[nodiscard]] constexpr SolarDate DayAfter(SolarDate date) {
    if (date.day < DaysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

// Days from `earlier` to `later` (positive when `later` is later).
[[nodiscard]] constexpr std::int32_t DaysBetween(SolarDate earlier, SolarDate later) {
    return SolarDayDiff(static_cast<std::uint16_t>(later.year), static_cast<std::uint16_t>(later.month),
                        static_cast<std::uint16_t>(later.day), static_cast<std::uint16_t>(earlier.year),
                        static_cast<std::uint16_t>(earlier.month), static_cast<std::uint16_t>(earlier.day));
}

}  // namespace qelmora
