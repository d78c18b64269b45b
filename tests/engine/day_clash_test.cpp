#include "engine/day_clash.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qelmora {
namespace {

// The direction of a branch of the four cardinal ones.
std::string CardinalDirection(int branch) {
    switch (branch) {
    case 0: return "北";
    case 3: return "东";
    case 6: return "南";
    case 9: return "西";
    default: return "?";
    }
}

// For all sixty days: the clashed branch is six on, its stem four on (the stem the day's
// overcomes), the animal is the clashed branch's, and the 煞 lies opposite the cardinal branch
// of the day's triad (申子辰 about 子, so 煞南).
TEST(DayClash, TheSixtyFollowTheirRule) {
    for (int index = 0; index < 60; ++index) {
        const StemBranch day = StemBranchAt(index);
        const DayClash clash = ClashOf(day);
        EXPECT_EQ(clash.clashed.branch, (day.branch + 6) % 12) << index;
        EXPECT_EQ(clash.clashed.stem, (day.stem + 4) % 10) << index;
        EXPECT_EQ(CycleIndexOf(clash.clashed) % 2, index % 2) << "a place of the cycle";
        EXPECT_EQ(clash.animal, BranchAnimal(clash.clashed.branch));
        const int triadCentre = (12 - 3 * (day.branch % 4)) % 12;
        EXPECT_EQ(std::string(clash.shaDirection), CardinalDirection((triadCentre + 6) % 12)) << index;
    }
}

TEST(DayClash, Texts) {
    const DayClash clash = ClashOf({1, 1});  // 乙丑
    EXPECT_EQ(ClashText(clash), "冲羊(己未)");
    EXPECT_EQ(ShaText(clash), "煞东");
    EXPECT_EQ(ClashText(ClashOf({0, 0})), "冲马(戊午)");
    EXPECT_EQ(ShaText(ClashOf({0, 0})), "煞南");
}

}  // namespace
}  // namespace qelmora
