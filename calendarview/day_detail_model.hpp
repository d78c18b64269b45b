#pragma once

#include <string>

#include "calendarview/shown_month.hpp"

// What the detail panel shows for the selected day, and the day's two reminder keys.
namespace qelmora {

struct DayDetail {
    std::string dateLine;         // DateLabel: 2012年3月 星期四
    std::string dayNumber;        // DayNumberShadowLabel and DayNumberLabel: 8
    std::string lunarDateLine;    // LunarDateLabel: year name, lunar month (闰 in a leap month), lunar day
    std::string termLine;         // TermLabel: solar term, a blank, the seasonal hint
    std::string dayStemBranch;    // DayStemBranchLabel: 戊辰日
    std::string monthStemBranch;  // MonthStemBranchLabel: 癸卯月
    std::string officerAdvice;    // OfficerLabel
    std::string solarKey;         // SelectedSolarKey: 03月08日
    std::string lunarKey;         // SelectedLunarKey: 二月十六
    std::string yearName;         // the year name of the lunar date line; it changes at 立春
    std::string officerName;      // the officer's one character: 除
    std::string lunarMonthName;   // the month of the lunar date line as shown: 二月, 闰冬月
    std::string lunarDayName;     // the day of the lunar date line as shown: 十六, 二十
};

// Precondition: the shown month lies in 1901..2050 and day in 1..the month's length.
[[nodiscard]] DayDetail ComputeDayDetail(const ShownMonth& shown, int day);

// The nine-nines text in December to March, the dog-days text in July and August, else empty.
[[nodiscard]] std::string SeasonalHint(int year, int month, int day);

}  // namespace qelmora
