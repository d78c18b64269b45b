// Invariants checked over every day of 1901-01-01 to 2050-12-31.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

namespace chrono = std::chrono;

// Visits the days in date order, which the tests below rely on when they compare a day with the
// one before it. Month lengths come from SolarMonthDays, so 29 February is visited in leap years
// only.
template <typename Visit>
void ForEachDayOfTheRange(Visit visit) {
    for (std::uint16_t year = 1901; year <= 2050; ++year) {
        for (std::uint16_t month = 1; month <= 12; ++month) {
            for (std::uint16_t day = 1; day <= SolarMonthDays(year, month); ++day) visit(year, month, day);
        }
    }
}

::testing::AssertionResult Failure(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    // Used only to format the date: callers take its message and pass it to ADD_FAILURE, so
    // returning it doesn't fail a test by itself.
    return ::testing::AssertionFailure() << year << "-" << month << "-" << day;
}

// The standard library's calendar serves as an independent reference. Its c_encoding also numbers
// weekdays from Sunday as 0, so the values compare directly.
TEST(RangeSweep, GregorianAgreesWithChrono) {
    const chrono::sys_days origin = chrono::year{1901} / 1 / 1;
    int failures = 0;
    ForEachDayOfTheRange([&](std::uint16_t year, std::uint16_t month, std::uint16_t day) {
        const chrono::year_month_day date{chrono::year{year}, chrono::month{month}, chrono::day{day}};
        const chrono::sys_days days{date};
        const bool agrees = SolarWeekday(year, month, day) == chrono::weekday{days}.c_encoding() &&
                            SolarDayDiff(year, month, day, 1901, 1, 1) == (days - origin).count();
        // The right side of && runs only on a mismatch, so failures counts the bad days alone. The
        // first five are printed and the check after the sweep still reports the full number.
        if (!agrees && ++failures <= 5) ADD_FAILURE() << Failure(year, month, day).message();
    });
    EXPECT_EQ(failures, 0);
}

TEST(RangeSweep, LunarDaysAdvanceOneByOne) {
    std::uint16_t lastYear = 0;
    std::int16_t lastMonth = 0, lastDay = 0;
    // Seeds the previous day with the eve of the range, so that 1901-01-01 is checked like the
    // days after it.
    SolarToLunar(1900, 12, 31, lastYear, lastMonth, lastDay);
    int monthsInYear = 0;
    bool repeatedMonthSeen = false;
    int failures = 0;
    ForEachDayOfTheRange([&](std::uint16_t year, std::uint16_t month, std::uint16_t day) {
        std::uint16_t lunarYear = 0;
        std::int16_t lunarMonth = 0, lunarDay = 0;
        SolarToLunar(year, month, day, lunarYear, lunarMonth, lunarDay);
        bool ok = true;
        // Inside a month only the day may change, and by exactly one. A day 1 is a month start and
        // takes the other branch, where the month just left must have had 29 or 30 days.
        if (lunarDay != 1) {
            ok = lunarYear == lastYear && lunarMonth == lastMonth && lunarDay == lastDay + 1;
        } else {
            ok = lastDay == 29 || lastDay == 30;
            if (lunarYear != lastYear) {
                // A year closes with 12 months, or 13 when its leap month sits where the table says.
                const bool closed = lastYear == 1900 || monthsInYear == (LunarLeapMonth(lastYear) ? 13 : 12);
                ok = ok && closed && lunarYear == lastYear + 1 && lunarMonth == 1;
                monthsInYear = 0;
                repeatedMonthSeen = false;
            } else if (lunarMonth == lastMonth) {
                // A month start that keeps the old number is a leap month. It may occur once in a
                // lunar year and must be the month the table names: in 2012, month 4 starts again
                // on 05-21.
                ok = ok && !repeatedMonthSeen && LunarLeapMonth(lunarYear) == lunarMonth;
                repeatedMonthSeen = true;
            } else {
                ok = ok && lunarMonth == lastMonth + 1;
            }
            // Runs after the reset at a new year, so month 1 is counted in the year it opens.
            ++monthsInYear;
        }
        if (!ok && ++failures <= 5) ADD_FAILURE() << Failure(year, month, day).message();
        lastYear = lunarYear;
        lastMonth = lunarMonth;
        lastDay = lunarDay;
    });
    EXPECT_EQ(failures, 0);
    // The range ends in month 11 of lunar 2050, so the closing check for that year isn't reached.
    EXPECT_EQ(lastYear, 2050);
}

// The conversion of a Gregorian date reads a table built from the lunar year tables; it must give
// what the search of those tables by day count gives, with the leap flag and the solar term, on
// every day. Days 29 to 31 of shorter months count on into the next month; day 0 and day 32 lie
// outside the table's halves and take the search directly.
TEST(RangeSweep, DateConversionAgreesWithTheDayCountSearch) {
    int failures = 0;
    for (std::uint16_t year = 1901; year <= 2050; ++year) {
        for (std::uint16_t month = 1; month <= 12; ++month) {
            for (std::uint16_t day = 0; day <= 32; ++day) {
                // The expected date takes the other route: first the days since 1901-01-01, then
                // the search. For 2012-02-30 that is the same count as 2012-03-01, and the direct
                // conversion must agree.
                const LunarDate expected = LunarOfDayCount(SolarDayDiff(year, month, day, 1901, 1, 1));
                const std::uint16_t expectedTerm = SolarTermOnDate(year, month, day);
                std::uint16_t lunarYear = 0;
                std::int16_t lunarMonth = 0, lunarDay = 0;
                const std::uint16_t term = SolarToLunar(year, month, day, lunarYear, lunarMonth, lunarDay);
                const bool agrees = ToLunar({year, month, day}) == expected && term == expectedTerm &&
                                    lunarYear == expected.year && lunarMonth == expected.month &&
                                    lunarDay == expected.day && IsInLeapMonth(year, month, day) == expected.isLeapMonth;
                if (!agrees && ++failures <= 5) ADD_FAILURE() << Failure(year, month, day).message();
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(RangeSweep, TwentyFourTermsAYearInTheirWindows) {
    for (std::uint16_t year = 1901; year <= 2050; ++year) {
        int terms = 0;
        for (std::uint16_t month = 1; month <= 12; ++month) {
            const std::uint16_t first = FirstTermDay(year, month);
            const std::uint16_t second = SecondTermDay(year, month);
            // Each month has one term in days 3 to 9 and one in days 18 to 24. The gap between
            // these windows is what lets the check below split them at day 15.
            EXPECT_TRUE(first >= 3 && first <= 9) << year << "-" << month;
            EXPECT_TRUE(second >= 18 && second <= 24) << year << "-" << month;
            for (std::uint16_t day = 1; day <= SolarMonthDays(year, month); ++day) {
                const std::uint16_t term = SolarTermOnDate(year, month, day);
                if (term == 0) continue;
                ++terms;
                // Terms are numbered from January, two a month: 4 February gives 2 * 2 - 1 = 3,
                // and 22 December gives 2 * 12 = 24.
                EXPECT_EQ(term, day < 15 ? 2 * month - 1 : 2 * month) << year << "-" << month << "-" << day;
            }
        }
        EXPECT_EQ(terms, 24) << year;
    }
}

// Stem and branch wrap separately, at 10 and at 12. The previous values are updated even after a
// mismatch, so a lasting shift counts as one failure, not one for each later day.
TEST(RangeSweep, StemsAndBranchesAdvanceByOneADay) {
    int lastStem = DayStemIndex(1900, 12, 31);
    int lastBranch = DayBranchIndex(1900, 12, 31);
    int failures = 0;
    ForEachDayOfTheRange([&](std::uint16_t year, std::uint16_t month, std::uint16_t day) {
        const int stem = DayStemIndex(year, month, day);
        const int branch = DayBranchIndex(year, month, day);
        if ((stem != (lastStem + 1) % 10 || branch != (lastBranch + 1) % 12) && ++failures <= 5) {
            ADD_FAILURE() << Failure(year, month, day).message();
        }
        lastStem = stem;
        lastBranch = branch;
    });
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace qelmora
