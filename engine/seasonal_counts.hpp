#pragma once

#include <cstdint>
#include <string>

// The nine nines (数九) after the winter solstice and the dog days (三伏) of summer.
//
// Dog days follow the official practice: 头伏 begins on the third 庚 day counted from the summer
// solstice, the solstice itself included; 中伏 ten days later; 末伏 on the first 庚 day on or
// after the start of autumn. The season lasts from 头伏 to the end of 末伏: 30 or 40 days.
// The nine nines begin on the day after the winter solstice.
//
// Years outside 1901..2050 have no terms: their day operations answer 0, their texts are empty.
namespace qelmora {

// Day of July on which 头伏 begins.
[[nodiscard]] int DogDaysStartDay(int year);
// 40 or 30.
[[nodiscard]] int DogDaysLength(int year);
// Day of August on which 末伏 begins.
[[nodiscard]] int LastDogDaysStartDay(int year);
// e.g. 7月16日入伏，40天伏
[[nodiscard]] std::string DogDaysAnnouncement(int year);
// The date's dog-days text (头伏第一天 … 末伏第十天), or the empty text.
[[nodiscard]] std::string DogDaysLabel(int year, int month, int day);
// Period 1 with n 1..30 (头伏, then 中伏 from n = 11), period 2 with n 1..10 (末伏); any other
// combination answers the empty text.
[[nodiscard]] std::string DogDaysDayText(int period, int n);

// Day of December on which the count begins, the day after the winter solstice. Also defined
// for 1900 (the solstice of 1900-12-22), the count that January to March 1901 belong to.
[[nodiscard]] int NineNinesStartDay(int year);
// e.g. 12月22日，开始数九
[[nodiscard]] std::string NineNinesAnnouncement(int year);
// Place of a date of December or January to March in its count, 1 for the first day; 0 for
// dates of other months and outside the table.
[[nodiscard]] int NineNinesDayNumber(int year, int month, int day);
// The date's nine-nines text (一九第一天 … 九九第九天), or the empty text.
[[nodiscard]] std::string NineNinesLabel(int year, int month, int day);
// n 1..81; the empty text for any other n.
[[nodiscard]] std::string NineNinesDayText(int n);

}  // namespace qelmora
