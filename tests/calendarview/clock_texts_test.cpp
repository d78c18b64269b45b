/*
 * Checks the texts for the running clock and for today's date, which pad their numbers
 * differently.
 */
#include "calendarview/clock_texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora {
namespace {

TEST(ClockTexts, ClockAndSecondsUseTwoDigitFields) {
    struct Row {
        LocalDateTime now;
        std::string clock, seconds;
    };
    // The clock text ends with a colon and a blank so that the seconds can follow it as a text of
    // their own: 09:05: and then 07.
    const std::vector<Row> rows{
        {{2012, 3, 8, 9, 5, 7}, "2012-03-08 09:05: ", "07"},
        {{2050, 12, 31, 23, 59, 59}, "2050-12-31 23:59: ", "59"},
        {{1999, 1, 1, 0, 0, 0}, "1999-01-01 00:00: ", "00"},
    };
    for (const Row& row : rows) {
        const ClockTexts texts = FormatClock(row.now);
        EXPECT_EQ(texts.clock, row.clock) << row.clock;
        EXPECT_EQ(texts.seconds, row.seconds) << row.clock;
    }
}

// March 8 shows both rules at once, month 3 beside day 08.
TEST(ClockTexts, TodayKeepsTheMonthWithoutAndTheDayWithALeadingZero) {
    const TodayTexts march = TodayTextsOf({2012, 3, 8, 9, 5, 7});
    EXPECT_EQ(march.year, "2012");
    EXPECT_EQ(march.month, "3");
    EXPECT_EQ(march.day, "08");
    const TodayTexts december = TodayTextsOf({2012, 12, 25, 0, 0, 0});
    EXPECT_EQ(december.month, "12");
    EXPECT_EQ(december.day, "25");
}

}  // namespace
}  // namespace qelmora
