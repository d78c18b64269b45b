/*
 * Checks the Chinese names of days, years, months and lunar days against tables of known answers.
 * Month and day numbers just outside their ranges are expected to give an empty string. The
 * functions take plain numbers and the tests share no state, so they can run in any order.
 */
#include "engine/sexagenary.hpp"
#include "engine/lunar_names.hpp"

#include <gtest/gtest.h>

namespace qelmora {
namespace {

TEST(Sexagenary, DayNames) {
    struct Row { int year, month, day; const char* name; };
    // From 1 January to 1 March 2000 is 31 + 29 = 60 days, one full cycle, so both are 戊午; a
    // missed leap day would shift the second.
    for (const Row row : {Row{1999, 12, 31, "丁巳日"}, {2000, 1, 1, "戊午日"}, {2000, 2, 29, "丁巳日"},
                          {2000, 3, 1, "戊午日"}, {2012, 1, 23, "癸未日"}, {1901, 1, 1, "己卯日"},
                          {2050, 12, 31, "乙酉日"}, {2012, 3, 8, "戊辰日"}}) {
        EXPECT_EQ(DayStemBranchName(row.year, row.month, row.day), row.name)
            << row.year << "-" << row.month << "-" << row.day;
    }
    // Indexes count from 1, with 0 for the last name: 癸, the tenth stem, gives 10 % 10 = 0, and 未,
    // the eighth branch, gives 8.
    EXPECT_EQ(DayStemIndex(2012, 1, 23), 0);
    EXPECT_EQ(DayBranchIndex(2012, 1, 23), 8);
}

TEST(Sexagenary, YearNames) {
    struct Row { std::uint16_t year; const char* name; };
    for (const Row row : {Row{1900, "庚子鼠年"}, {1901, "辛丑牛年"}, {2011, "辛卯兔年"}, {2012, "壬辰龙年"},
                          {2050, "庚午马年"}, {0, "庚申猴年"}, {3, "癸亥猪年"}}) {
        EXPECT_EQ(LunarYearName(row.year), row.name) << row.year;
    }
}

TEST(Sexagenary, MonthStemBranchNames) {
    EXPECT_EQ(MonthStemBranchName(3, 1), "丙寅月");
    // Month branches count from 寅 as 1, so 子 is 11 and 丑, the twelfth, is 0.
    EXPECT_EQ(MonthStemBranchName(0, 0), "癸丑月");
    EXPECT_EQ(MonthStemBranchName(1, 11), "甲子月");
    // 壬亥 is not among the sixty pairs: the stem and the branch are named independently.
    EXPECT_EQ(MonthStemBranchName(9, 10), "壬亥月");
    for (const auto& [stem, branch] : {std::pair{-1, 0}, {10, 0}, {0, -1}, {0, 12}}) {
        EXPECT_EQ(MonthStemBranchName(stem, branch), "") << stem << "," << branch;
    }
}

TEST(Sexagenary, LunarMonthNames) {
    const char* expected[] = {"", "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月", ""};
    for (std::uint16_t month = 0; month <= 13; ++month) EXPECT_EQ(LunarMonthName(month), expected[month]) << month;
}

TEST(Sexagenary, LunarDayNames) {
    const char* expected[] = {"",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八",
                              "初九", "初十", "十一", "十二", "十三", "十四", "十五", "十六", "十七",
                              "十八", "十九", "廿十", "廿一", "廿二", "廿三", "廿四", "廿五", "廿六",
                              "廿七", "廿八", "廿九", "三十", ""};
    for (std::uint16_t day = 0; day <= 31; ++day) EXPECT_EQ(LunarDayName(day), expected[day]) << day;
}

// The names a reader sees: 二十 instead of the keys' 廿十, 闰 before a leap month; every other
// name as the key form has it.
TEST(Sexagenary, DisplayNamesWriteTwentyAsChineseDoesAndMarkLeapMonths) {
    for (std::uint16_t day = 0; day <= 31; ++day) {
        EXPECT_EQ(LunarDayDisplayName(day), day == 20 ? "二十" : LunarDayName(day)) << day;
    }
    struct Row {
        std::uint16_t month;
        bool leap;
        const char* name;
    };
    // A leap flag on month 0 must give an empty name, not a lone 闰.
    const Row rows[] = {{11, true, "闰冬月"}, {11, false, "冬月"}, {4, true, "闰四月"}, {1, false, "正月"},
                        {12, true, "闰腊月"}, {0, true, ""},       {13, false, ""}};
    for (const Row& row : rows) EXPECT_EQ(LunarMonthDisplayName(row.month, row.leap), row.name) << row.month;
}

}  // namespace
}  // namespace qelmora
