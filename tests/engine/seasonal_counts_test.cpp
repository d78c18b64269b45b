/*
 * Checks the two seasonal day counts: the dog days of summer (伏) and the nine nines of winter
 * (数九). Both hang on solar terms, and the dog days also on days whose stem is 庚, so the chosen
 * years cover the cases where a term does or doesn't fall on such a day. For each season there is
 * a yearly announcement, a label for a date and a text for a day number. Dates outside a season
 * and years outside the tables give an empty text or 0.
 */
#include "engine/seasonal_counts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

// An empty label means that the date lies outside the season.
struct Labelled { int year, month, day; const char* label; };

void ExpectDogDaysLabels(const std::vector<Labelled>& rows) {
    for (const Labelled& row : rows) {
        EXPECT_EQ(DogDaysLabel(row.year, row.month, row.day), row.label) << row.year << "-" << row.month << "-" << row.day;
    }
}

// 庚 days come every ten days. 末伏 waits for the first one from the start of autumn on, which here
// is 15 August, so 中伏 lasts 20 days and the whole season 10 + 20 + 10 = 40. LastDogDaysStartDay
// gives the day in August.
TEST(DogDays, SolsticeNotAGengDay2020) {
    EXPECT_EQ(DogDaysAnnouncement(2020), "7月16日入伏，40天伏");
    EXPECT_EQ(LastDogDaysStartDay(2020), 15);
    ExpectDogDaysLabels({{2020, 7, 15, ""}, {2020, 7, 16, "头伏第一天"}, {2020, 7, 22, "头伏第七天"},
                         {2020, 7, 25, "头伏第十天"}, {2020, 7, 26, "中伏第一天"}, {2020, 8, 1, "中伏第七天"},
                         {2020, 8, 14, "中伏第二十天"}, {2020, 8, 15, "末伏第一天"}, {2020, 8, 24, "末伏第十天"},
                         {2020, 8, 25, ""}, {2020, 6, 30, ""}, {2020, 9, 1, ""}});
}

// The solstice itself is the first 庚 day counted when it is one.
TEST(DogDays, SolsticeIsAGengDay2023) {
    // Guards the premise: if the solstice weren't a 庚 day, the rows below would test another case,
    // so the test stops here. Counting the solstice as the first 庚 day, the third comes 20 days
    // later and opens the season on 11 July.
    ASSERT_EQ(DayStemBranchName(2023, 6, SecondTermDay(2023, 6)).substr(0, 3), "庚");
    EXPECT_EQ(DogDaysAnnouncement(2023), "7月11日入伏，40天伏");
    ExpectDogDaysLabels({{2023, 7, 10, ""}, {2023, 7, 11, "头伏第一天"}, {2023, 7, 20, "头伏第十天"},
                         {2023, 7, 21, "中伏第一天"}, {2023, 8, 9, "中伏第二十天"}, {2023, 8, 10, "末伏第一天"},
                         {2023, 8, 19, "末伏第十天"}, {2023, 8, 20, ""}});
}

// The start of autumn itself is the first 庚 day of 末伏 when it is one.
TEST(DogDays, StartOfAutumnIsAGengDay2012) {
    // 中伏 starts on 28 July, and the next 庚 day, 7 August, is already the start of autumn. 中伏
    // therefore gets only 10 days and the season 30.
    ASSERT_EQ(DayStemBranchName(2012, 8, FirstTermDay(2012, 8)).substr(0, 3), "庚");
    EXPECT_EQ(DogDaysAnnouncement(2012), "7月18日入伏，30天伏");
    ExpectDogDaysLabels({{2012, 7, 17, ""}, {2012, 7, 18, "头伏第一天"}, {2012, 7, 28, "中伏第一天"},
                         {2012, 8, 6, "中伏第十天"}, {2012, 8, 7, "末伏第一天"}, {2012, 8, 16, "末伏第十天"},
                         {2012, 8, 17, ""}});
}

// One more year of each kind, and a year whose 末伏 comes ten days after 中伏 without a 庚 start
// of autumn. Expected days computed independently from the reference terms of
// data/reference_calendar.txt and the sexagenary cycle anchored on 2000-01-01 (戊午).
TEST(DogDays, MoreYears) {
    struct Row { int year; const char* announcement; int lastStart; };
    for (const Row row : {Row{2021, "7月11日入伏，40天伏", 10}, {2022, "7月16日入伏，40天伏", 15},
                          {2014, "7月18日入伏，30天伏", 7}, {1901, "7月21日入伏，30天伏", 10}}) {
        EXPECT_EQ(DogDaysAnnouncement(row.year), row.announcement) << row.year;
        EXPECT_EQ(LastDogDaysStartDay(row.year), row.lastStart) << row.year;
    }
}

// Period 1 numbers 头伏 and 中伏 together from 1 to 30, so day 21 is the 11th of 中伏. Period 2 is 末伏
// with days 1 to 10, and other periods or days give an empty text.
TEST(DogDays, DayTexts) {
    EXPECT_EQ(DogDaysDayText(1, 1), "头伏第一天");
    EXPECT_EQ(DogDaysDayText(1, 21), "中伏第十一天");
    EXPECT_EQ(DogDaysDayText(1, 30), "中伏第二十天");
    EXPECT_EQ(DogDaysDayText(2, 10), "末伏第十天");
    for (const auto& [period, n] : {std::pair{1, 0}, {1, 31}, {2, 11}, {3, 1}, {0, 1}}) {
        EXPECT_EQ(DogDaysDayText(period, n), "") << period << "," << n;
    }
}

// The count runs for 81 days across the year end: from 22 December 2012 as day 1, 12 March 2013 is
// 10 + 31 + 28 + 12 = 81, the last day.
TEST(NineNines, Winter2012) {
    EXPECT_EQ(NineNinesAnnouncement(2012), "12月22日，开始数九");
    struct Row { int year, month, day; const char* label; };
    for (const Row row : {Row{2012, 12, 21, ""}, {2012, 12, 22, "一九第一天"}, {2012, 12, 30, "一九第九天"},
                          {2012, 12, 31, "二九第一天"}, {2013, 1, 1, "二九第二天"}, {2013, 3, 12, "九九第九天"},
                          {2013, 3, 13, ""}, {2012, 3, 8, "九九第五天"}, {2012, 11, 30, ""}, {2012, 4, 1, ""},
                          {2012, 12, 1, ""}}) {
        EXPECT_EQ(NineNinesLabel(row.year, row.month, row.day), row.label) << row.year << "-" << row.month << "-" << row.day;
    }
    EXPECT_EQ(NineNinesDayNumber(2012, 3, 8), 77);
}

// Dates early in a year belong to the count begun the December before, so 1901 needs a start day
// for 1900. From 23 December, 1 January is day 9 + 1 = 10.
TEST(NineNines, EarlyNineteenOhOneCountsFromTheSolsticeOf1900) {
    EXPECT_EQ(NineNinesStartDay(1900), 23);
    EXPECT_EQ(NineNinesDayNumber(1901, 1, 1), 10);
    EXPECT_EQ(NineNinesLabel(1901, 1, 1), "二九第一天");
    EXPECT_EQ(NineNinesLabel(1901, 3, 13), "九九第九天");
    EXPECT_EQ(NineNinesLabel(1901, 3, 14), "");
}

// Days split into groups of nine, so day 10 opens the second group and 81 closes the ninth.
// Numbers outside 1 to 81 give an empty text.
TEST(NineNines, DayTexts) {
    EXPECT_EQ(NineNinesDayText(1), "一九第一天");
    EXPECT_EQ(NineNinesDayText(9), "一九第九天");
    EXPECT_EQ(NineNinesDayText(10), "二九第一天");
    EXPECT_EQ(NineNinesDayText(81), "九九第九天");
    EXPECT_EQ(NineNinesDayText(82), "");
    EXPECT_EQ(NineNinesDayText(0), "");
}

// The year 1900 is a special case: it has no dog days and no announcement, yet its late December
// days are labelled, because the count running into 1901 starts there. The year 1899 has neither.
TEST(SeasonalCounts, OutsideTheTableNoCounts) {
    for (const int year : {1899, 1900, 2051}) {
        EXPECT_EQ(DogDaysStartDay(year), 0) << year;
        EXPECT_EQ(DogDaysLength(year), 0) << year;
        EXPECT_EQ(LastDogDaysStartDay(year), 0) << year;
        EXPECT_EQ(DogDaysAnnouncement(year), "") << year;
        EXPECT_EQ(DogDaysLabel(year, 7, 20), "") << year;
        EXPECT_EQ(NineNinesAnnouncement(year), "") << year;
    }
    EXPECT_EQ(NineNinesStartDay(1899), 0);
    EXPECT_EQ(NineNinesLabel(1900, 12, 30), "一九第八天");
    EXPECT_EQ(NineNinesLabel(1899, 12, 30), "");
    EXPECT_EQ(NineNinesDayNumber(2012, 5, 1), 0);
}

}  // namespace
}  // namespace qelmora
