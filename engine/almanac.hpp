#pragma once

#include <cstdint>
#include <string>

// Almanac look-ups: the day officer (建除十二值) with its advice, and the fixed Gregorian festivals.
namespace qelmora {

// The advice text of the day's officer, from the solar month's branch index (0 = 丑 … 11 = 子)
// and the day's branch index (0 = 亥 … 11 = 戌). 12 means the same as 0 for either index; an
// index above 12 answers the empty text.
[[nodiscard]] std::string DayOfficerAdvice(int monthBranchIndex, int dayBranchIndex);

// The festival's name, or 无 when the date has none (a month outside 1..12 included).
[[nodiscard]] std::string SolarFestivalName(int month, int day);

}  // namespace qelmora
