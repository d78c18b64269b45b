/*
 * Checks the conversion from Gregorian to lunar dates and the year tables behind it. A date can be
 * converted directly or through its day count, where 0 is 1901-01-01, and both routes have a value
 * form and an older form that writes three out parameters. The tests compare these forms with each
 * other and with known dates, then check month lengths, leap months and year lengths. The fixed
 * answers for years outside 1901 to 2050 are pinned too, because callers get them instead of an
 * error.
 */
#include "engine/lunar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gregorian.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {

// Found by argument-dependent lookup, so failures print the date.
static std::ostream& operator<<(std::ostream& out, const LunarDate& date) {
    // A leap month has the same number as the month before it, so the word is needed to tell the
    // two apart: 2012/4/1 and 2012/leap 4/1 are different days.
    return out << date.year << "/" << (date.isLeapMonth ? "leap " : "") << date.month << "/" << date.day;
}

namespace {

LunarDate Convert(int year, int month, int day) { return ToLunar({year, month, day}); }

// Month lengths in calendar order, the leap month in its place.
std::vector<int> MonthLengths(std::uint16_t year) {
    std::vector<int> lengths;
    for (std::uint16_t month = 1; month <= 12; ++month) {
        // One value carries two lengths: the low 16 bits hold the ordinary month, the high 16 bits
        // the leap month that follows it, or 0 when there is none. Month 4 of 2012 therefore adds
        // 30 and then 29, and the year's list has 13 entries.
        const std::uint32_t days = LunarMonthDays(year, month);
        lengths.push_back(static_cast<int>(days & 0xFFFF));
        if (days >> 16) lengths.push_back(static_cast<int>(days >> 16));
    }
    return lengths;
}

// Many rows sit on both sides of a boundary: 2012-05-20 is the 30th of month 4, and the next day
// starts the leap month 4. Before lunar 1900/11/1 the day simply runs below 1: 1900-12-01 is day
// count -31, which is 21 days before that start at -10, so its day is 1 - 21 = -20.
TEST(Lunar, Conversions) {
    struct Row { int year, month, day; LunarDate lunar; };
    for (const Row& row : {Row{1901, 1, 1, {1900, 11, 11}}, {1901, 1, 19, {1900, 11, 29}},
                           {1901, 1, 20, {1900, 12, 1}}, {1901, 2, 18, {1900, 12, 30}},
                           {1901, 2, 19, {1901, 1, 1}}, {2012, 1, 22, {2011, 12, 29}},
                           {2012, 1, 23, {2012, 1, 1}}, {2012, 5, 20, {2012, 4, 30}},
                           {2012, 5, 21, {2012, 4, 1, true}}, {2012, 6, 19, {2012, 5, 1}},
                           {2033, 12, 22, {2033, 11, 1, true}}, {2034, 1, 20, {2033, 12, 1}},
                           {2012, 9, 30, {2012, 8, 15}}, {2050, 12, 31, {2050, 11, 18}},
                           {1900, 12, 1, {1900, 11, -20}}, {2012, 3, 8, {2012, 2, 16}},
                           // Month starts that a careless computation moves by a day.
                           {1914, 11, 17, {1914, 10, 1}}, {1916, 2, 3, {1916, 1, 1}},
                           {1920, 11, 10, {1920, 10, 1}}, {1954, 2, 3, {1954, 1, 1}},
                           {2012, 8, 17, {2012, 7, 1}}, {2018, 11, 8, {2018, 10, 1}}}) {
        EXPECT_EQ(Convert(row.year, row.month, row.day), row.lunar)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

// Each leap month is bracketed by its first and last day and the ordinary days next to them. The
// 2033 one runs over the Gregorian year end, from 2033-12-22 to 2034-01-19.
TEST(Lunar, LeapMonthDays) {
    struct Row { std::uint16_t year, month, day; bool leap; };
    for (const Row row : {Row{2012, 5, 20, false}, {2012, 5, 21, true}, {2012, 6, 18, true}, {2012, 6, 19, false},
                          {2033, 12, 21, false}, {2033, 12, 22, true}, {2034, 1, 19, true}, {2034, 1, 20, false},
                          {1901, 1, 1, false}, {2051, 3, 1, false}}) {
        EXPECT_EQ(IsInLeapMonth(row.year, row.month, row.day), row.leap) << row.year << "-" << row.month << "-" << row.day;
        // The value form carries the same mark.
        EXPECT_EQ(Convert(row.year, row.month, row.day).isLeapMonth, row.leap)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

// The older three-number interface writes what the value functions return, and the term.
TEST(Lunar, OutParameterAdapters) {
    // A term number runs from 1 to 24, and 0 means that no term falls on the day. Dates in 1900
    // and 2051 lie outside the term table and give 0 as well.
    struct Row { std::uint16_t year, month, day; std::uint16_t term; };
    for (const Row row : {Row{2011, 12, 22, 24}, {2012, 2, 4, 3}, {2012, 2, 5, 0}, {2012, 5, 21, 0},
                          {1900, 12, 22, 0}, {2051, 3, 1, 0}}) {
        std::uint16_t lunarYear = 0;
        std::int16_t lunarMonth = 0;
        std::int16_t lunarDay = 0;
        EXPECT_EQ(SolarToLunar(row.year, row.month, row.day, lunarYear, lunarMonth, lunarDay), row.term) << row.year;
        const LunarDate value = Convert(row.year, row.month, row.day);
        // The three out parameters have no place for the leap flag, so it is copied from the value
        // form and the comparison covers year, month and day only.
        EXPECT_EQ((LunarDate{lunarYear, lunarMonth, lunarDay, value.isLeapMonth}), value) << row.year;
        EXPECT_EQ(SolarTermOn({row.year, row.month, row.day}), row.term) << row.year;
    }
    // The counts take in each kind of answer: -11 before the first lunar month start, 48 and 49
    // around the lunar new year of 1901, the first day of a leap month, and 60000 far past the
    // last table year.
    for (const std::int32_t count : {-11, 48, 49, SolarDayDiff(2033, 12, 22, 1901, 1, 1), 60000}) {
        std::uint16_t lunarYear = 0;
        std::int16_t lunarMonth = 0;
        std::int16_t lunarDay = 0;
        LunarFromDayCount(count, lunarYear, lunarMonth, lunarDay);
        const LunarDate value = LunarOfDayCount(count);
        EXPECT_EQ((LunarDate{lunarYear, lunarMonth, lunarDay, value.isLeapMonth}), value) << count;
    }
}

TEST(Lunar, TellingRowsOfTheMonthTable) {
    // The months stand in calendar order with the leap month after its namesake, so in the 2012
    // row the fifth entry, 29, is the leap month 4. The last two fields are the Gregorian month
    // and day of the lunar new year.
    struct Row { std::uint16_t year; std::uint16_t leap; std::vector<int> months; std::uint16_t days;
                 std::uint16_t firstMonth, firstDay; };
    const std::vector<Row> rows{
        {1901, 0, {29, 30, 29, 29, 30, 29, 30, 29, 30, 30, 30, 29}, 354, 2, 19},
        {1902, 0, {30, 29, 30, 29, 29, 30, 29, 30, 29, 30, 30, 30}, 355, 2, 8},
        {1903, 5, {29, 30, 29, 30, 29, 29, 30, 29, 29, 30, 30, 29, 30}, 383, 1, 29},
        {2000, 0, {30, 30, 29, 29, 30, 29, 29, 30, 29, 30, 30, 29}, 354, 2, 5},
        {2012, 4, {30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29}, 384, 1, 23},
        {2023, 2, {29, 30, 29, 29, 30, 30, 29, 30, 30, 29, 30, 29, 30}, 384, 1, 22},
        {2033, 11, {29, 30, 29, 29, 30, 29, 30, 29, 30, 30, 30, 29, 30}, 384, 1, 31},
        {2050, 3, {29, 30, 29, 30, 29, 30, 29, 30, 30, 29, 30, 30, 29}, 384, 1, 23},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LunarLeapMonth(row.year), row.leap) << row.year;
        EXPECT_EQ(MonthLengths(row.year), row.months) << row.year;
        // The year length must equal the sum of its months, leap month included. It also leads to
        // the next new year: 354 days from 1901-02-19 is 1902-02-08, the start in the following
        // row.
        EXPECT_EQ(LunarYearDays(row.year), row.days) << row.year;
        EXPECT_EQ(Convert(row.year, row.firstMonth, row.firstDay), (LunarDate{row.year, 1, 1})) << row.year;
    }
}

TEST(Lunar, LeapMonthsOfTheFirstTwentyYears) {
    // The first ten bytes of the leap table: 00 50 04 00 20 60 05 00 20 70.
    const std::vector<std::uint16_t> expected{0, 0, 5, 0, 0, 4, 0, 0, 2, 0, 6, 0, 0, 5, 0, 0, 2, 0, 7, 0};
    // The vector starts at 1901, so index 2 is 1903 with leap month 5; a 0 means a year without
    // one.
    for (std::uint16_t year = 1901; year <= 1920; ++year) {
        EXPECT_EQ(LunarLeapMonth(year), expected[year - 1901u]) << year;
    }
}

// Month 5 of 2012 has nothing in its high half, since only the month that is repeated carries a
// second length.
TEST(Lunar, MonthDaysHalves) {
    EXPECT_EQ(LunarMonthDays(2012, 4), (29u << 16) | 30u);
    EXPECT_EQ(LunarMonthDays(2012, 5), 30u);
    EXPECT_EQ(LunarMonthDays(1900, 1), 30u);
    EXPECT_EQ(LunarYearDays(2012), 384);
    EXPECT_EQ(LunarYearDays(2011), 354);
    EXPECT_EQ(LunarYearDays(1902), 355);
}

// Years without a table entry act as twelve months of 30 days, which gives 360, with no leap
// month. A month outside 1 to 12 in a table year gives 0 days instead.
TEST(Lunar, OutsideTheTablesFixedAnswers) {
    for (const std::uint16_t year : {std::uint16_t{0}, std::uint16_t{1900}, std::uint16_t{2051}, std::uint16_t{65535}}) {
        EXPECT_EQ(LunarLeapMonth(year), 0) << year;
        EXPECT_EQ(LunarMonthDays(year, 1), 30u) << year;
        EXPECT_EQ(LunarYearDays(year), 360) << year;
    }
    EXPECT_EQ(LunarMonthDays(2012, 0), 0u);
    EXPECT_EQ(LunarMonthDays(2012, 13), 0u);
}

// Past the table's last day the search stays in month 1 of 2051 and lets the day grow, so 40 days
// on is 2051/1/40. At the lower end -10 is 1900/11/1, and one day earlier gives day 0 of the same
// month. Counts 18, 48 and 49 fix the lengths of the last two months of 1900 at 29 and 30 days.
TEST(Lunar, DayCountTails) {
    const std::int32_t lastDay = SolarDayDiff(2051, 2, 10, 1901, 1, 1);
    EXPECT_EQ(LunarOfDayCount(lastDay), (LunarDate{2050, 12, 29}));
    EXPECT_EQ(LunarOfDayCount(lastDay + 1), (LunarDate{2051, 1, 1}));
    EXPECT_EQ(LunarOfDayCount(lastDay + 40), (LunarDate{2051, 1, 40}));
    EXPECT_EQ(LunarOfDayCount(-10), (LunarDate{1900, 11, 1}));
    EXPECT_EQ(LunarOfDayCount(-11), (LunarDate{1900, 11, 0}));
    EXPECT_EQ(LunarOfDayCount(18), (LunarDate{1900, 11, 29}));
    EXPECT_EQ(LunarOfDayCount(48), (LunarDate{1900, 12, 30}));
    EXPECT_EQ(LunarOfDayCount(49), (LunarDate{1901, 1, 1}));
    EXPECT_EQ(Convert(2051, 2, 11), (LunarDate{2051, 1, 1}));
}

}  // namespace
}  // namespace qelmora
