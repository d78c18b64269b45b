#pragma once

#include <string>
#include <vector>

// The traditional Chinese festivals, and which festivals a day of the calendar names.
//
// Lunar festivals fall on a date of an ordinary month (a leap month repeats the month's number
// but not its festivals): 春节 正月初一, 元宵节 正月十五, 龙抬头 二月初二, 端午节 五月初五, 七夕节
// 七月初七, 中元节 七月十五, 中秋节 八月十五, 重阳节 九月初九, 腊八节 腊月初八, 小年 腊月廿三.
// 除夕 is the day before 春节, whether 腊月 has 29 or 30 days. 清明节 is the day of the solar term
// 清明 (4, 5 or 6 April), not a fixed date.
namespace qelmora {

// The traditional festival of a Gregorian date, or the empty text. No day has two of them.
// Dates outside 1901..2050 have none.
[[nodiscard]] std::string TraditionalFestivalName(int year, int month, int day);

// Every festival the calendar names for a date, the one the day cell shows first. With the
// traditional layer on: the traditional festival, then the fixed Gregorian festival, of which
// 清明节 (4 April) gives way to the traditional 清明节 on the day of the term. With the layer
// off: the fixed Gregorian festival alone, 清明节 on 4 April included.
[[nodiscard]] std::vector<std::string> FestivalsOfDay(int year, int month, int day, bool traditionalFestivals);

}  // namespace qelmora
