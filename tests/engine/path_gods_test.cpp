/*
 * Checks the cycle of twelve day gods, their split into yellow and black path, and where the cycle
 * starts under each governing branch. PathGodAt reads the cycle by position, while PathGodOf finds
 * the god from a governing branch and a second branch. The first test proves the twelve names
 * distinct, which lets the second compare gods by name alone.
 */
#include "engine/path_gods.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qelmora {
namespace {

TEST(PathGods, SixOfTheTwelveAreYellowPathGods) {
    std::set<std::string_view> yellow;
    std::set<std::string_view> all;
    for (int position = 0; position < 12; ++position) {
        const PathGod god = PathGodAt(position);
        all.insert(god.name);
        if (god.yellowPath) yellow.insert(god.name);
    }
    EXPECT_EQ(all.size(), 12u);
    EXPECT_EQ(yellow, (std::set<std::string_view>{"青龙", "明堂", "金匮", "天德", "玉堂", "司命"}));
    EXPECT_EQ(PathKindName(PathGodAt(0)), "黄道");
    EXPECT_EQ(PathKindName(PathGodAt(2)), "黑道");
}

// 子午临申位，丑未戌上行，寅申居子位，卯酉在寅中，辰戌龙位上，巳亥午中寻: where 青龙 stands under
// each governing branch; the other eleven follow it in order.
TEST(PathGods, AzureDragonStandsWhereTheVerseSays) {
    // The starts move two branches at a time and repeat after six. Under governing branch 1 the
    // cycle starts at branch 10, so step 3 lands on (10 + 3) % 12 = 1.
    const int azureDragonBranch[12] = {8, 10, 0, 2, 4, 6, 8, 10, 0, 2, 4, 6};
    for (int governing = 0; governing < 12; ++governing) {
        for (int step = 0; step < 12; ++step) {
            const int branch = (azureDragonBranch[governing] + step) % 12;
            EXPECT_EQ(PathGodOf(governing, branch).name, PathGodAt(step).name) << governing << "," << branch;
        }
    }
}

}  // namespace
}  // namespace qelmora
