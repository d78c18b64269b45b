#include "engine/gregorian.hpp"

#include <array>

#include "engine/calendar_range.hpp"

namespace qelmora {
namespace {

// Days before each month in a common year, and the same values modulo 7.
constexpr std::array<std::int32_t, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr std::array<std::int32_t, 12> kWeekdayShiftOfMonth{0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};

constexpr std::int32_t LeapDaysBefore(std::int32_t year) {
    const std::int32_t previous = year - 1;
    return previous / 4 - previous / 100 + previous / 400;
}

std::int32_t LeapDayThisYear(std::uint16_t year, std::uint16_t month) {
    return (IsSolarLeapYear(year) && month > 2) ? 1 : 0;
}

std::int32_t DayNumber(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return 365 * year + LeapDaysBefore(year) + kDaysBeforeMonth[month - 1] + LeapDayThisYear(year, month) + day;
}

}  // namespace

bool IsSolarLeapYear(std::uint16_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::uint16_t SolarMonthDays(std::uint16_t year, std::uint16_t month) {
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

std::uint16_t SolarWeekday(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    if (!IsMonthInRange(month)) return 0;
    const std::int32_t previous = static_cast<std::int32_t>(year) - 1;
    const std::int32_t s = previous % 7 + LeapDaysBefore(year) + kWeekdayShiftOfMonth[month - 1] + day +
                           LeapDayThisYear(year, month);
    // For year 0 the sum can be negative; keep the result in 0..6.
    return static_cast<std::uint16_t>(((s % 7) + 7) % 7);
}

std::int32_t SolarDayDiff(std::uint16_t year1, std::uint16_t month1, std::uint16_t day1,
                          std::uint16_t year2, std::uint16_t month2, std::uint16_t day2) {
    if (!IsMonthInRange(month1) || !IsMonthInRange(month2)) return 0;
    return DayNumber(year1, month1, day1) - DayNumber(year2, month2, day2);
}

}  // namespace qelmora
