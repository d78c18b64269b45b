/*
 * Checks that the command line's year, month and date parsers accept only strictly written values
 * within 1901 to 2050.
 */
#include "cli/arguments.hpp"

#include <gtest/gtest.h>

namespace qelmora::cli {
namespace {

TEST(CliArguments, YearsAndMonths) {
    EXPECT_EQ(ParseYear("1901"), 1901);
    EXPECT_EQ(ParseYear("2050"), 2050);
    EXPECT_EQ(ParseMonth("03"), 3);
    EXPECT_EQ(ParseMonth("12"), 12);
    // "02012" would be in range by value; its fifth digit alone rules it out.
    for (const char* bad : {"1900", "2051", "", "20x2", " 2012", "-2012", "+2012", "02012"}) {
        EXPECT_FALSE(ParseYear(bad)) << bad;
    }
    for (const char* bad : {"0", "13", "", "1a", "003", " 1"}) EXPECT_FALSE(ParseMonth(bad)) << bad;
}

TEST(CliArguments, Dates) {
    const auto leapDay = ParseDate("2012-02-29");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->day, 29);
    // Both form and calendar count: 29 February needs a leap year, and "2012-2-29" lacks a digit.
    for (const char* bad : {"2011-02-29", "2012-2-29", "2012/02/29", "1900-12-31", "2051-01-01", "2012-13-01",
                            "2012-00-10", "2012-01-00", "2012-01-32", "20120101"}) {
        EXPECT_FALSE(ParseDate(bad)) << bad;
    }
}

}  // namespace
}  // namespace qelmora::cli
