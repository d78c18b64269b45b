#include "engine/lunar_mansion.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/gregorian.hpp"

namespace qelmora {
namespace {

// The luminary (the mansion's second character) of each weekday, Sunday first.
constexpr std::string_view kWeekdayLuminaries = "日月火水木金土";

std::string_view LuminaryOf(std::string_view mansion) { return mansion.substr(3, 3); }

TEST(LunarMansion, TheTwentyEightRunThroughTheLuminariesFourTimes) {
    std::set<std::string_view> names;
    int lucky = 0;
    for (int position = 0; position < 28; ++position) {
        const LunarMansion mansion = LunarMansionAt(position);
        names.insert(mansion.name);
        lucky += mansion.lucky ? 1 : 0;
        // 角 is 木 (Thursday); each next mansion takes the next day's luminary.
        const std::size_t weekday = static_cast<std::size_t>((4 + position) % 7);
        EXPECT_EQ(LuminaryOf(mansion.name), kWeekdayLuminaries.substr(weekday * 3, 3)) << mansion.name;
    }
    EXPECT_EQ(names.size(), 28u);
    EXPECT_EQ(lucky, 14);
    EXPECT_EQ(MansionLuckName(LunarMansionAt(7)), "吉");
    EXPECT_EQ(MansionLuckName(LunarMansionAt(1)), "凶");
}

// Over the whole range the mansion moves on by one each day and always stands on the weekday of
// its luminary.
TEST(LunarMansion, FollowsTheWeekOverTheRange) {
    SolarDate date{1901, 1, 1};
    int position = LunarMansionPosition(date);
    for (; date <= SolarDate{2050, 12, 31}; date = DayAfter(date)) {
        const LunarMansion mansion = LunarMansionOf(date);
        const auto weekday = static_cast<std::size_t>(WeekdayOf(date));
        ASSERT_EQ(LuminaryOf(mansion.name), kWeekdayLuminaries.substr(weekday * 3, 3))
            << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(LunarMansionPosition(date), position % 28);
        ++position;
    }
    EXPECT_EQ(LunarMansionOf({2026, 12, 17}).name, "斗木獬");
}

}  // namespace
}  // namespace qelmora
