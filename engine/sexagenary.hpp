#pragma once

#include <cstdint>
#include <string>

// Stem-branch names of days, months and years, and the names of lunar months and days.
// Stem index: 0 = 癸, 1 = 甲 … 9 = 壬. Day branch index: 0 = 亥, 1 = 子 … 11 = 戌.
// Month branch index: 0 = 丑, 1 = 寅 … 11 = 子 (the solar-term month that begins with 立春 is 1).
namespace qelmora {

[[nodiscard]] int DayStemIndex(int year, int month, int day);
[[nodiscard]] int DayBranchIndex(int year, int month, int day);

// Stem, branch and 日, e.g. 戊午日.
[[nodiscard]] std::string DayStemBranchName(int year, int month, int day);

// Stem, branch and 月, e.g. 丙寅月. An index outside its range answers the empty text.
[[nodiscard]] std::string MonthStemBranchName(int stemIndex, int monthBranchIndex);

// Stem, branch, zodiac animal and 年, e.g. 壬辰龙年.
[[nodiscard]] std::string LunarYearName(std::uint16_t lunarYear);

// 正月 … 十月, 冬月, 腊月. A month outside 1..12 answers the empty text. A leap month has the
// name of the month it repeats: this is the form the lunar reminder keys are made of.
[[nodiscard]] std::string LunarMonthName(std::uint16_t lunarMonth);

// 初一 … 初十, 十一 … 十九, 廿十, 廿一 … 廿九, 三十 (day 20 is written 廿十).
// A day outside 1..30 answers the empty text. This is the form the lunar reminder keys are made
// of, which stored files rely on; texts shown to the reader take LunarDayDisplayName.
[[nodiscard]] std::string LunarDayName(std::uint16_t lunarDay);

// The month name as a reader sees it: 闰 before the name in a leap month (闰冬月, 闰四月).
[[nodiscard]] std::string LunarMonthDisplayName(std::uint16_t lunarMonth, bool inLeapMonth);

// The day name as a reader sees it: as LunarDayName, but day 20 is written 二十, as Chinese
// writes it.
[[nodiscard]] std::string LunarDayDisplayName(std::uint16_t lunarDay);

}  // namespace qelmora
