#include "engine/god_directions.hpp"

#include <gtest/gtest.h>

#include <set>

namespace qelmora {
namespace {

// 喜神: the stems five apart (甲己, 乙庚 …) share a direction; 财神: neighbouring stems (甲乙,
// 丙丁 …); each of the two has five directions, one per pair.
TEST(GodDirections, PairsOfStemsShareADirection) {
    std::set<std::string_view> joy;
    std::set<std::string_view> wealth;
    for (int stem = 0; stem < 10; ++stem) {
        EXPECT_EQ(JoyGodDirection(stem), JoyGodDirection((stem + 5) % 10)) << stem;
        EXPECT_EQ(WealthGodDirection(stem), WealthGodDirection(stem ^ 1)) << stem;
        joy.insert(JoyGodDirection(stem));
        wealth.insert(WealthGodDirection(stem));
    }
    EXPECT_EQ(joy, (std::set<std::string_view>{"东北", "西北", "西南", "正南", "东南"}));
    EXPECT_EQ(wealth, (std::set<std::string_view>{"东北", "西南", "正北", "正东", "正南"}));
    EXPECT_EQ(JoyGodDirection(10), "");
    EXPECT_EQ(WealthGodDirection(-1), "");
}

TEST(GodDirections, AsTheVersesPlaceThem) {
    struct Row { int stem; const char* joy; const char* wealth; };
    for (const Row row : {Row{0, "东北", "东北"}, {1, "西北", "东北"}, {2, "西南", "西南"}, {3, "正南", "西南"},
                          {4, "东南", "正北"}, {6, "西北", "正东"}, {9, "东南", "正南"}}) {
        EXPECT_EQ(JoyGodDirection(row.stem), row.joy) << row.stem;
        EXPECT_EQ(WealthGodDirection(row.stem), row.wealth) << row.stem;
    }
}

}  // namespace
}  // namespace qelmora
