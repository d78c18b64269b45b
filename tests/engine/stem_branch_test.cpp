#include "engine/stem_branch.hpp"

#include <gtest/gtest.h>

#include "engine/gregorian.hpp"
#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

TEST(StemBranch, CycleIndexRoundTripsAndNamesTheSixty) {
    EXPECT_EQ(StemBranchText(StemBranchAt(0)), "甲子");
    EXPECT_EQ(StemBranchText(StemBranchAt(1)), "乙丑");
    EXPECT_EQ(StemBranchText(StemBranchAt(59)), "癸亥");
    for (int index = 0; index < 60; ++index) EXPECT_EQ(CycleIndexOf(StemBranchAt(index)), index) << index;
    EXPECT_EQ(BranchAnimal(7), "羊");
    EXPECT_EQ(StemName(10), "");
    EXPECT_EQ(BranchName(-1), "");
}

// Sweeps the range: the day's place advances by one a day and names the day as the older
// function does; the year changes on 立春 only and the solar month on the first term of each
// Gregorian month only, one branch on.
TEST(StemBranch, SweepOverTheRange) {
    SolarDate date{1901, 1, 1};
    StemBranch day = DayStemBranch(date);
    StemBranch year = YearStemBranch(date);
    int month = SolarMonthBranch(date);
    EXPECT_EQ(StemBranchText(year), "庚子");
    EXPECT_EQ(month, 0);  // 子, before 小寒
    while (date < SolarDate{2050, 12, 31}) {
        date = DayAfter(date);
        const StemBranch nextDay = DayStemBranch(date);
        ASSERT_EQ(CycleIndexOf(nextDay), (CycleIndexOf(day) + 1) % 60) << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(StemBranchText(nextDay) + "日", DayStemBranchName(date.year, date.month, date.day));
        day = nextDay;
        const bool firstTerm = date.day == FirstTermDay(date.year, date.month);
        const StemBranch nextYear = YearStemBranch(date);
        const bool springBegins = firstTerm && date.month == 2;
        ASSERT_EQ(CycleIndexOf(nextYear), (CycleIndexOf(year) + (springBegins ? 1 : 0)) % 60) << date.year;
        year = nextYear;
        const int nextMonth = SolarMonthBranch(date);
        ASSERT_EQ(nextMonth, (month + (firstTerm ? 1 : 0)) % 12) << date.year << "-" << date.month << "-" << date.day;
        month = nextMonth;
    }
    EXPECT_EQ(StemBranchText(year), "庚午");
}

}  // namespace
}  // namespace qelmora
