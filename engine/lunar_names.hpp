#pragma once

#include <string>

#include "engine/dates.hpp"

// The names of lunar years, months and days, as the stored reminder keys and the reader see them.
namespace qelmora {

// Stem, branch, zodiac animal and 年, e.g. 壬辰龙年.
[[nodiscard]] std::string LunarYearName(int lunarYear);

// 正月 … 十月, 冬月, 腊月. A month outside 1..12 answers the empty text. A leap month has the
// name of the month it repeats: this is the form the lunar reminder keys are made of.
[[nodiscard]] std::string LunarMonthName(int lunarMonth);

// 初一 … 初十, 十一 … 十九, 廿十, 廿一 … 廿九, 三十 (day 20 is written 廿十).
// A day outside 1..30 answers the empty text. This is the form the lunar reminder keys are made
// of, which stored files rely on; texts shown to the reader take LunarDayDisplayName.
[[nodiscard]] std::string LunarDayName(int lunarDay);

// The month name as a reader sees it: 闰 before the name in a leap month (闰冬月, 闰四月).
[[nodiscard]] std::string LunarMonthDisplayName(int lunarMonth, bool inLeapMonth);

// The day name as a reader sees it: as LunarDayName, but day 20 is written 二十, as Chinese
// writes it.
[[nodiscard]] std::string LunarDayDisplayName(int lunarDay);

// The month and day names of a lunar date as a reader sees them.
[[nodiscard]] inline std::string LunarMonthDisplayName(const LunarDate& date) {
    return LunarMonthDisplayName(date.month, date.isLeapMonth);
}
[[nodiscard]] inline std::string LunarDayDisplayName(const LunarDate& date) { return LunarDayDisplayName(date.day); }

}  // namespace qelmora
