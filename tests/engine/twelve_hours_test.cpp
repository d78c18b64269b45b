#include "engine/twelve_hours.hpp"

#include <gtest/gtest.h>

namespace qelmora {
namespace {

// 五鼠遁: 甲己 甲子, 乙庚 丙子, 丙辛 戊子, 丁壬 庚子, 戊癸 壬子.
TEST(TwelveHours, TheRatHourStemOfEachDayStem) {
    const char* ratHours[] = {"甲子", "丙子", "戊子", "庚子", "壬子", "甲子", "丙子", "戊子", "庚子", "壬子"};
    for (int stem = 0; stem < 10; ++stem) {
        const auto hours = TwelveHoursOf(StemBranchAt(stem));  // the place of that stem with its own branch
        EXPECT_EQ(StemBranchText(hours[0].stemBranch), ratHours[stem]) << stem;
    }
}

// For all sixty days: the hours run 子 to 亥 one place of the cycle at a time, and the next day's
// 子 hour goes on from this day's 亥 hour, so the hours form one unbroken cycle; six of the twelve
// are 黄道 hours, and each hour's god is the one the day's branch gives that branch.
TEST(TwelveHours, TheSixtyDaysFollowTheirRule) {
    for (int index = 0; index < 60; ++index) {
        const StemBranch day = StemBranchAt(index);
        const auto hours = TwelveHoursOf(day);
        int yellow = 0;
        for (int branch = 0; branch < 12; ++branch) {
            const DayHour& hour = hours[static_cast<std::size_t>(branch)];
            EXPECT_EQ(hour.stemBranch.branch, branch);
            if (branch > 0) {
                EXPECT_EQ(CycleIndexOf(hour.stemBranch), (CycleIndexOf(hours[branch - 1].stemBranch) + 1) % 60);
            }
            EXPECT_EQ(hour.god.name, PathGodOf(day.branch, branch).name);
            yellow += hour.god.yellowPath ? 1 : 0;
        }
        EXPECT_EQ(yellow, 6) << index;
        const auto nextDay = TwelveHoursOf(StemBranchAt(index + 1));
        EXPECT_EQ(CycleIndexOf(nextDay[0].stemBranch), (CycleIndexOf(hours[11].stemBranch) + 1) % 60) << index;
    }
}

TEST(TwelveHours, Text) {
    EXPECT_EQ(TwelveHoursText(TwelveHoursOf({1, 1})),
              "丙子凶 丁丑凶 戊寅吉 己卯吉 庚辰凶 辛巳吉 壬午凶 癸未凶 甲申吉 乙酉凶 丙戌吉 丁亥吉");
}

}  // namespace
}  // namespace qelmora
