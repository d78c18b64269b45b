#include "engine/pentads.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/gregorian.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

TEST(Pentads, SeventyTwoDistinctNamesThreeATerm) {
    std::set<std::string_view> names;
    for (int term = 1; term <= 24; ++term) {
        for (int pentad = 0; pentad < 3; ++pentad) names.insert(PentadName(term, pentad));
    }
    EXPECT_EQ(names.size(), 72u);
    EXPECT_EQ(PentadName(3, 0), "东风解冻");
    EXPECT_EQ(PentadName(23, 2), "荔挺出");
    EXPECT_EQ(PentadName(0, 0), "");
    EXPECT_EQ(PentadName(24, 3), "");
}

// Over the range: a term's day begins its first pentad, five days on the second, ten days on the
// third, which lasts until the next term; no other day changes the pentad.
TEST(Pentads, ChangeOnTheTermDayAndFiveAndTenDaysAfter) {
    int term = 24;
    int daysSinceTerm = 10;  // 1901-01-01 is ten days after the solstice of 1900-12-22
    for (SolarDate date{1901, 1, 1}; date <= SolarDate{2050, 12, 31}; date = DayAfter(date)) {
        if (const int today = SolarTermOn(date); today != 0) {
            ASSERT_EQ(today, term % 24 + 1) << "terms come in order";
            term = today;
            daysSinceTerm = 0;
        }
        ASSERT_LE(daysSinceTerm, 16) << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(PentadOf(date), PentadName(term, std::min(daysSinceTerm / 5, 2)))
            << date.year << "-" << date.month << "-" << date.day;
        ++daysSinceTerm;
    }
}

TEST(Pentads, Examples) {
    EXPECT_EQ(PentadOf({2026, 12, 17}), "荔挺出");  // 大雪 on the 7th
    EXPECT_EQ(PentadOf({2026, 12, 16}), "虎始交");
    EXPECT_EQ(PentadOf({2026, 12, 7}), "鹖鴠不鸣");
    EXPECT_EQ(PentadOf({2026, 12, 6}), "闭塞而成冬");
    EXPECT_EQ(PentadOf({1901, 1, 1}), "水泉动");
}

}  // namespace
}  // namespace qelmora
