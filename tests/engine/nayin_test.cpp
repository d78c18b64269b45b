#include "engine/nayin.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qelmora {
namespace {

// The 大衍 numbers: 甲己 9, 乙庚 8, 丙辛 7, 丁壬 6, 戊癸 5; 子午 9, 丑未 8, 寅申 7, 卯酉 6, 辰戌 5, 巳亥 4.
int StemNumber(int stem) { return 9 - stem % 5; }
int BranchNumber(int branch) { return 9 - branch % 6; }

// 49 less the pair's four numbers, modulo 5, names an element (1 水 2 火 3 木 4 金 5 土); the 纳音
// is the element it engenders (水生木, 火生土, 木生火, 金生水, 土生金).
std::string NayinElementByRule(int pairIndex) {
    const StemBranch first = StemBranchAt(2 * pairIndex);
    const StemBranch second = StemBranchAt(2 * pairIndex + 1);
    const int sum = StemNumber(first.stem) + BranchNumber(first.branch) + StemNumber(second.stem) +
                    BranchNumber(second.branch);
    const char* engendered[] = {"金", "木", "土", "火", "水"};  // for remainder 0 (5 土), 1 水 … 4 金
    return engendered[(49 - sum) % 5];
}

TEST(Nayin, TheSixtyFollowTheirRule) {
    std::set<std::string_view> names;
    for (int pair = 0; pair < 30; ++pair) {
        const std::string_view first = NayinName(StemBranchAt(2 * pair));
        EXPECT_EQ(NayinName(StemBranchAt(2 * pair + 1)), first) << "the two places of pair " << pair;
        EXPECT_EQ(std::string(first.substr(first.size() - 3)), NayinElementByRule(pair)) << first;
        names.insert(first);
    }
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(NayinName({0, 0}), "海中金");
    EXPECT_EQ(NayinName({9, 11}), "大海水");
}

}  // namespace
}  // namespace qelmora
