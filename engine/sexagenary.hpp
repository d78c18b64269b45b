#pragma once

#include <string>

// Stem-branch names of days and months.
// Stem index: 0 = 癸, 1 = 甲 … 9 = 壬. Day branch index: 0 = 亥, 1 = 子 … 11 = 戌.
// Month branch index: 0 = 丑, 1 = 寅 … 11 = 子 (the solar-term month that begins with 立春 is 1).
namespace qelmora {

[[nodiscard]] int DayStemIndex(int year, int month, int day);
[[nodiscard]] int DayBranchIndex(int year, int month, int day);

// Stem, branch and 日, e.g. 戊午日.
[[nodiscard]] std::string DayStemBranchName(int year, int month, int day);

// Stem, branch and 月, e.g. 丙寅月. An index outside its range answers the empty text.
[[nodiscard]] std::string MonthStemBranchName(int stemIndex, int monthBranchIndex);

}  // namespace qelmora
