#pragma once

#include <cstdint>
#include <string>

#include "engine/dates.hpp"

// The 24 solar terms of the years 1901 to 2050, in China (UTC+8). Term 2m-1 is the first term
// of Gregorian month m, term 2m the second; 0 stands for a day without a term.
namespace qelmora {

// Day of the month of its first term (3..9). A year outside 1901..2050 or a month outside 1..12
// answers 0, which is no day.
[[nodiscard]] std::uint16_t FirstTermDay(int year, int month);

// Day of the month of its second term (18..24); 0 outside the table, as for FirstTermDay.
[[nodiscard]] std::uint16_t SecondTermDay(int year, int month);

// The term falling on the date (1..24), or 0; 0 for every date outside the table.
[[nodiscard]] std::uint16_t SolarTermOnDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// The same for a date value.
[[nodiscard]] int SolarTermOn(SolarDate date);

// The term's two-character name; the empty text for 0 and for numbers above 24.
[[nodiscard]] std::string SolarTermName(int term);

}  // namespace qelmora
