/*
 * Checks the texts computed for one day of a shown month: date lines, solar term line, stem and
 * branch names, advice and reminder keys. The first tests compare chosen dates with written-out
 * texts, mostly around solar terms and the lunar new year. The last one walks day by day from 1901
 * to 2050 and compares each day with the one before, so it needs no table of expected names.
 */
#include "calendarview/day_detail_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/gregorian.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

DayDetail DetailOf(int year, int month, int day) { return ComputeDayDetail(ShownMonth::Of(year, month), day); }

TEST(DayDetailModel, FillsTheWholePanelFor8March2012) {
    const DayDetail detail = DetailOf(2012, 3, 8);
    EXPECT_EQ(detail.dateLine, "2012年3月 星期四");
    EXPECT_EQ(detail.dayNumber, "8");
    EXPECT_EQ(detail.lunarDateLine, "壬辰龙年 二月 十六");
    EXPECT_EQ(detail.termLine, " 九九第五天");  // no term on the day: the line starts with the blank
    EXPECT_EQ(detail.dayStemBranch, "戊辰日");
    EXPECT_EQ(detail.monthStemBranch, "癸卯月");
    // The second line starts with seven blanks to put 忌 under 宜: one blank, two characters of
    // double width and two blanks come before 宜.
    EXPECT_EQ(detail.officerAdvice, " 除日  宜：除服,疗病,出行,拆卸,入宅\n       忌：求官,上任,开张,搬家,探病");
    EXPECT_EQ(detail.officerName, "除");
    EXPECT_EQ(detail.solarKey, "03月08日");
    EXPECT_EQ(detail.lunarKey, "二月十六");
    EXPECT_EQ(detail.yearName, "壬辰龙年");
}

TEST(DayDetailModel, MonthStemAndYearNameChangeWithTheSolarTermsNotTheLunarNewYear) {
    struct Row {
        int year, month, day;
        std::string monthStemBranch;
        std::string yearName;
    };
    const std::vector<Row> rows{
        {2012, 1, 3, "庚子月", "辛卯兔年"},   // before 小寒 (6 January)
        {2012, 1, 10, "辛丑月", "辛卯兔年"},
        {2012, 1, 23, "辛丑月", "辛卯兔年"},  // lunar new year, still before 立春
        {2012, 2, 2, "辛丑月", "辛卯兔年"},   // before 立春 (4 February)
        {2012, 2, 4, "壬寅月", "壬辰龙年"},   // 立春 itself
        {2012, 2, 10, "壬寅月", "壬辰龙年"},
        {2012, 12, 31, "壬子月", "壬辰龙年"},
        {1901, 1, 1, "戊子月", "庚子鼠年"},   // looks up the lunar year of 1 December 1900
        {1901, 2, 3, "己丑月", "庚子鼠年"},
    };
    for (const Row& row : rows) {
        const DayDetail detail = DetailOf(row.year, row.month, row.day);
        EXPECT_EQ(detail.monthStemBranch, row.monthStemBranch) << row.year << "-" << row.month << "-" << row.day;
        EXPECT_EQ(detail.yearName, row.yearName) << row.year << "-" << row.month << "-" << row.day;
        // The lunar line opens with the same year name, so on 23 January 2012 it still says 辛卯兔年
        // although the lunar new year has come.
        EXPECT_TRUE(detail.lunarDateLine.starts_with(row.yearName + " ")) << detail.lunarDateLine;
    }
}

// Reminders are stored under these keys, so a change in their spelling would leave stored ones
// unfound. The solar key pads with zeros, while the lunar key is written in names.
TEST(DayDetailModel, KeysHaveTwoDigitMonthAndDay) {
    struct Row {
        int year, month, day;
        std::string solarKey;
        std::string lunarKey;
    };
    const std::vector<Row> rows{
        {2012, 3, 8, "03月08日", "二月十六"},
        {2012, 12, 25, "12月25日", "冬月十三"},
        {2012, 10, 1, "10月01日", "八月十六"},
        {2012, 9, 9, "09月09日", "七月廿四"},
        {2012, 6, 9, "06月09日", "四月廿十"},    // leap fourth month: no leap mark in the key
    };
    for (const Row& row : rows) {
        const DayDetail detail = DetailOf(row.year, row.month, row.day);
        EXPECT_EQ(detail.solarKey, row.solarKey) << row.year << "-" << row.month << "-" << row.day;
        EXPECT_EQ(detail.lunarKey, row.lunarKey) << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(DayDetailModel, SolarKeyIgnoresALeadingZeroInTheMonthCaption) {
    // The captions are given by hand here, because ShownMonth::Of writes March as 3. The key must
    // come out as 03, without a further zero before the caption's own.
    const DayDetail detail = ComputeDayDetail(ShownMonth{2012, 3, "2012", "03"}, 8);
    EXPECT_EQ(detail.solarKey, "03月08日");
    EXPECT_EQ(detail.dateLine, "2012年03月 星期四");  // the date line repeats the captions as they stand
}

TEST(DayDetailModel, TermLineJoinsTermAndSeasonalHintWithOneBlank) {
    struct Row {
        int year, month, day;
        std::string termLine;
    };
    const std::vector<Row> rows{
        {2020, 7, 22, "大暑 头伏第七天"},
        {2012, 4, 4, "清明 "},       // a term and no seasonal text: ends with the blank
        {2012, 5, 2, " "},           // neither
        {2012, 12, 21, "冬至 "},
        {2012, 12, 22, " 一九第一天"},
    };
    // The blank stands even where one or both parts are empty, so the line is never an empty text.
    for (const Row& row : rows) {
        EXPECT_EQ(DetailOf(row.year, row.month, row.day).termLine, row.termLine)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

// The sexagenary month advances by one step on each month's first solar term and on no other
// day, and the year name changes on 立春 only.
TEST(DayDetailModel, MonthStemBranchAdvancesOnEveryFirstTermAcrossTheRange) {
    // Both lists are in cycle order, so a character's place in its list is its step in the cycle.
    constexpr std::string_view kStems = "甲乙丙丁戊己庚辛壬癸";
    constexpr std::string_view kBranches = "子丑寅卯辰巳午未申酉戌亥";
    const auto position = [](std::string_view list, std::string_view character) {
        // These characters take three bytes each in UTF-8: 卯 is found at byte 9, which gives
        // position 3.
        return static_cast<int>(list.find(character) / 3);
    };
    // The walk compares neighbours, so its first day serves as the starting point and the loop
    // begins with 2 January 1901.
    DayDetail previous = DetailOf(1901, 1, 1);
    for (int year = 1901; year <= 2050; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int firstTerm = FirstTermDay(year, month);
            const int days = DaysInMonth(year, month);
            for (int day = (year == 1901 && month == 1) ? 2 : 1; day <= days; ++day) {
                const DayDetail detail = DetailOf(year, month, day);
                // A month name is a stem of three bytes, a branch of three bytes and 月. The views
                // point into detail and previous, so previous may be replaced only after their
                // last use.
                const std::string_view stem = std::string_view(detail.monthStemBranch).substr(0, 3);
                const std::string_view branch = std::string_view(detail.monthStemBranch).substr(3, 3);
                const std::string_view previousStem = std::string_view(previous.monthStemBranch).substr(0, 3);
                const std::string_view previousBranch = std::string_view(previous.monthStemBranch).substr(3, 3);
                if (day == firstTerm) {
                    // Stem and branch step together but wrap at 10 and 12. On 4 February 2012 辛丑
                    // becomes 壬寅: stem 7 to 8, branch 1 to 2.
                    EXPECT_EQ(position(kStems, stem), (position(kStems, previousStem) + 1) % 10) << year << "-" << month << "-" << day;
                    EXPECT_EQ(position(kBranches, branch), (position(kBranches, previousBranch) + 1) % 12) << year << "-" << month << "-" << day;
                } else {
                    EXPECT_EQ(detail.monthStemBranch, previous.monthStemBranch) << year << "-" << month << "-" << day;
                }
                // February's first term is 立春. Only the fact of a change is checked here; the
                // names themselves are compared in the table of chosen dates above.
                if (month == 2 && day == firstTerm) {
                    EXPECT_NE(detail.yearName, previous.yearName) << year;
                } else {
                    EXPECT_EQ(detail.yearName, previous.yearName) << year << "-" << month << "-" << day;
                }
                previous = detail;
            }
        }
    }
}

}  // namespace
}  // namespace qelmora
