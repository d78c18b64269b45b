/*
 * Checks the Gregorian date arithmetic against rows of known answers: leap years, month lengths,
 * weekdays, signed day differences and the step to the next day. The row loops print the date that
 * failed and carry on with the remaining rows. Months outside 1 to 12 are covered as well, since
 * the functions answer them with zero.
 */
#include "engine/gregorian.hpp"

#include <gtest/gtest.h>

namespace qelmora {
namespace {

// Century years decide the rule: 1900 and 2100 divide by 100 but not by 400 and stay common years,
// while 2000 divides by 400 and is a leap year.
TEST(Gregorian, LeapYearRule) {
    EXPECT_FALSE(IsSolarLeapYear(1900));
    EXPECT_FALSE(IsSolarLeapYear(2100));
    EXPECT_FALSE(IsSolarLeapYear(2011));
    EXPECT_TRUE(IsSolarLeapYear(2000));
    EXPECT_TRUE(IsSolarLeapYear(2012));
}

TEST(Gregorian, MonthDays) {
    struct Row { std::uint16_t year, month, days; };
    for (const Row row : {Row{2000, 2, 29}, {1900, 2, 28}, {2011, 4, 30}, {2011, 12, 31}, {2011, 1, 31},
                          {2011, 0, 0}, {2011, 13, 0}, {65535, 13, 0}}) {
        EXPECT_EQ(SolarMonthDays(row.year, row.month), row.days) << row.year << "-" << row.month;
    }
}

TEST(Gregorian, Weekday) {
    // Weekdays count from Sunday as 0, so Sunday 2012-01-01 gives 0 and Thursday 2012-03-08 gives
    // 4.
    struct Row { std::uint16_t year, month, day, weekday; };
    for (const Row row : {Row{1901, 1, 1, 2}, {2012, 1, 1, 0}, {2000, 2, 29, 2}, {2050, 12, 31, 6},
                          {2012, 3, 8, 4}, {1, 1, 1, 1}, {65535, 12, 31, 2}}) {
        EXPECT_EQ(SolarWeekday(row.year, row.month, row.day), row.weekday)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(Gregorian, DayDiff) {
    // The result is the first date minus the second, negative when the first is earlier. A day
    // past the month's end counts on: 2012-02-30 is the same day as 2012-03-01, so their
    // difference is 0.
    struct Row { std::uint16_t y1, m1, d1, y2, m2, d2; std::int32_t diff; };
    for (const Row row : {Row{1901, 2, 19, 1901, 1, 1, 49}, {1902, 1, 1, 1901, 1, 1, 365},
                          {1905, 1, 1, 1904, 1, 1, 366}, {1900, 12, 1, 1901, 1, 1, -31},
                          {2012, 3, 1, 2012, 2, 28, 2}, {2012, 2, 28, 2012, 3, 1, -2},
                          {2011, 3, 1, 2011, 2, 28, 1}, {2012, 2, 30, 2012, 3, 1, 0},
                          {2012, 3, 8, 2012, 3, 8, 0}}) {
        EXPECT_EQ(SolarDayDiff(row.y1, row.m1, row.d1, row.y2, row.m2, row.d2), row.diff)
            << row.y1 << "-" << row.m1 << "-" << row.d1 << " minus " << row.y2 << "-" << row.m2 << "-" << row.d2;
    }
}

// Zero is also a real answer (a Sunday, or two equal dates), so the result alone doesn't tell a
// caller that the month was bad.
TEST(Gregorian, MonthOutsideRangeAnswersZeroWithoutReadingTables) {
    EXPECT_EQ(SolarWeekday(2012, 0, 1), 0);
    EXPECT_EQ(SolarWeekday(2012, 13, 1), 0);
    EXPECT_EQ(SolarDayDiff(2012, 0, 1, 1901, 1, 1), 0);
    EXPECT_EQ(SolarDayDiff(2012, 1, 1, 1901, 13, 1), 0);
}

TEST(Gregorian, DayAfterCrossesMonthAndYearEnds) {
    struct Row { SolarDate from, to; };
    for (const Row& row : {Row{{2012, 2, 28}, {2012, 2, 29}}, {{2012, 2, 29}, {2012, 3, 1}}, {{2011, 2, 28}, {2011, 3, 1}},
                           {{2012, 12, 31}, {2013, 1, 1}}, {{2012, 4, 30}, {2012, 5, 1}}}) {
        // Equality is checked through operator< alone: neither date may come before the other.
        const SolarDate next = DayAfter(row.from);
        EXPECT_TRUE(!(next < row.to) && !(row.to < next)) << row.from.year << "-" << row.from.month << "-" << row.from.day;
    }
}

}  // namespace
}  // namespace qelmora
