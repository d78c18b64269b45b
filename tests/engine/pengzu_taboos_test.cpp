/*
 * Checks the taboo verses of the ten stems and twelve branches, singly and joined for a day.
 * Lengths and positions are in UTF-8 bytes, three to each of these characters, so bytes 0 to 2 are
 * the first character and 3 to 5 the second.
 */
#include "engine/pengzu_taboos.hpp"

#include <gtest/gtest.h>

#include <set>

namespace qelmora {
namespace {

constexpr std::size_t kVerseBytes = 8 * 3;  // eight characters

// Each verse names its own stem or branch, then 不, in eight characters; no two alike.
TEST(PengZuTaboos, EachVerseNamesItsStemOrBranch) {
    std::set<std::string_view> verses;
    for (int stem = 0; stem < 10; ++stem) {
        const std::string_view verse = PengZuStemTaboo(stem);
        EXPECT_EQ(verse.substr(0, 3), StemName(stem));
        EXPECT_EQ(verse.substr(3, 3), "不");
        EXPECT_EQ(verse.size(), kVerseBytes) << verse;
        verses.insert(verse);
    }
    for (int branch = 0; branch < 12; ++branch) {
        const std::string_view verse = PengZuBranchTaboo(branch);
        EXPECT_EQ(verse.substr(0, 3), BranchName(branch));
        EXPECT_EQ(verse.substr(3, 3), "不");
        EXPECT_EQ(verse.size(), kVerseBytes) << verse;
        verses.insert(verse);
    }
    // Ten stem verses and twelve branch verses make 22 only if none repeats.
    EXPECT_EQ(verses.size(), 22u);
    // An index just past the last stem or branch gives an empty text.
    EXPECT_EQ(PengZuStemTaboo(10), "");
    EXPECT_EQ(PengZuBranchTaboo(12), "");
}

TEST(PengZuTaboos, TheDaysTwoVerses) {
    // The stem's verse comes first, then one space, then the branch's.
    EXPECT_EQ(PengZuTaboos({1, 1}), "乙不栽植千株不长 丑不冠带主不还乡");
    EXPECT_EQ(PengZuTaboos({9, 11}), "癸不词讼理弱敌强 亥不嫁娶不利新郎");
}

}  // namespace
}  // namespace qelmora
