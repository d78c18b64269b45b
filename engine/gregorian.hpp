#pragma once

#include <cstdint>

// Gregorian date arithmetic. These operations use no table indexed by year and are correct for
// every year from 1 to 65535.
namespace qelmora {

[[nodiscard]] bool IsSolarLeapYear(std::uint16_t year);

// Days in the month: 28 to 31, or 0 for a month outside 1..12.
[[nodiscard]] std::uint16_t SolarMonthDays(std::uint16_t year, std::uint16_t month);

// 0 = Sunday … 6 = Saturday. A month outside 1..12 answers 0.
[[nodiscard]] std::uint16_t SolarWeekday(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// Days from the second date to the first (positive when the first is later). Days past the end
// of their month are counted on. A month outside 1..12 in either date answers 0.
[[nodiscard]] std::int32_t SolarDayDiff(std::uint16_t year1, std::uint16_t month1, std::uint16_t day1,
                                        std::uint16_t year2, std::uint16_t month2, std::uint16_t day2);

}  // namespace qelmora
