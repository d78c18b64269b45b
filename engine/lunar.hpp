#pragma once

#include <cstdint>

#include "engine/dates.hpp"

// The Chinese lunar calendar of the lunar years 1901 to 2050 and the conversion of a Gregorian
// date into it. A day of a leap month carries the number of the month it repeats, unmarked.
namespace qelmora {

// The month followed by a leap month (1..12), or 0. Years outside 1901..2050 answer 0.
[[nodiscard]] std::uint16_t LunarLeapMonth(std::uint16_t year);

// Low 16 bits: days of the month (29 or 30). High 16 bits: days of the leap month that follows
// it when the year's leap month is this month, else 0.
// Years outside 1901..2050 answer 30 with a high half of 0; a month outside 1..12 answers 0.
[[nodiscard]] std::uint32_t LunarMonthDays(std::uint16_t year, std::uint16_t month);

// Days of the lunar year (353..385). Years outside 1901..2050 answer 360.
[[nodiscard]] std::uint16_t LunarYearDays(std::uint16_t year);

// The lunar date of a Gregorian date, with its leap-month flag. Constant time. Outside the
// Gregorian years 1901..2050 it is the date LunarOfDayCount gives.
[[nodiscard]] LunarDate ToLunar(SolarDate date);

// The lunar date of a day count (days since 1901-01-01), with the tails described at
// LunarFromDayCount below; a tail day is never in a leap month.
[[nodiscard]] LunarDate LunarOfDayCount(std::int32_t dayCount);

// The two functions below write the same dates into three numbers, as the program's older
// interface takes them.

// Lunar date of a day count (days since 1901-01-01).
// Counts below 49 lie in lunar year 1900: month 11 from count -10 (a count below -10 gives a
// day of 0 or less), month 12 (30 days) from count 19.
// Counts after 2051-02-10, the last day of lunar year 2050, answer lunar year 2051, month 1 and
// the day counted on from 2051-02-11 without end, the mirror image of the 1900 tail.
void LunarFromDayCount(std::int32_t dayCount, std::uint16_t& lunarYear, std::int16_t& lunarMonth,
                       std::int16_t& lunarDay);

// Writes the lunar date of a Gregorian date and returns its solar-term number (0, or 1..24).
// Constant time. Outside the Gregorian years 1901..2050 the lunar date is that of
// LunarFromDayCount and the term number is 0.
std::uint16_t SolarToLunar(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                           std::uint16_t& lunarYear, std::int16_t& lunarMonth, std::int16_t& lunarDay);

// True when the Gregorian date lies in a leap month (the repeated run of a month number).
// False outside the tables.
[[nodiscard]] bool IsInLeapMonth(std::uint16_t year, std::uint16_t month, std::uint16_t day);

}  // namespace qelmora
