/*
 * Compares the almanac texts computed for fixed dates with their full expected wording: the
 * heading lines, the labelled lines in order and the rows of the hours. Each test computes its
 * detail afresh from a date, so none depends on another. Two tests share 17 December 2026; 1 May
 * 2012 shows the shorter form of the advice.
 */
#include "calendarview/almanac_detail_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora {
namespace {

TEST(AlmanacDetail, TheDatesTheNamesAndEveryLine) {
    const AlmanacDetail detail = ComputeAlmanacDetail({2026, 12, 17});
    EXPECT_EQ(detail.title, "黄历");
    EXPECT_EQ(detail.dateLine, "2026年12月17日 星期四");
    EXPECT_EQ(detail.lunarLine, "农历 丙午马年 冬月 初九");
    EXPECT_EQ(detail.stemBranchLine, "丙午年 庚子月 乙丑日");
    const std::vector<AlmanacLine> expected{
        {"纳音", "年 天河水　日 海中金"},
        {"建除", "除日"},
        {"宜", "除服,疗病,出行,拆卸,入宅"},
        {"忌", "求官,上任,开张,搬家,探病"},
        {"冲煞", "冲羊(己未) 煞东"},
        {"彭祖百忌", "乙不栽植千株不长 丑不冠带主不还乡"},
        {"值神", "天德 黄道"},
        {"星宿", "斗木獬 吉"},
        {"胎神", "碓磨厕外东南"},
        {"喜神", "西北"},
        {"财神", "东北"},
        {"物候", "荔挺出"},
    };
    EXPECT_EQ(detail.lines, expected);
}

// The detail panel's one-line advice of a 破 day stays one line, under 宜忌.
TEST(AlmanacDetail, TheOfficerAdviceOfABrokenDay) {
    const AlmanacDetail detail = ComputeAlmanacDetail({2012, 5, 1});
    ASSERT_GE(detail.lines.size(), 3u);
    EXPECT_EQ(detail.lines[1], (AlmanacLine{"建除", "破日"}));
    EXPECT_EQ(detail.lines[2], (AlmanacLine{"宜忌", "日值月破 大事不宜"}));
    // The single 宜忌 line replaces the separate 宜 and 忌 lines, so 冲煞 moves up from index 4 to index
    // 3.
    EXPECT_EQ(detail.lines[3].label, "冲煞");
}

TEST(AlmanacDetail, TheTwelveHours) {
    const AlmanacDetail detail = ComputeAlmanacDetail({2026, 12, 17});
    struct Row { std::size_t index; const char* name; const char* span; const char* stemBranch; const char* god; const char* luck; };
    // An hour row starts at twice its index less one: index 2 at 03, index 11 at 21, and index 0
    // at 23 of the evening before.
    for (const Row row : {Row{0, "子时", "23-01", "丙子", "天刑", "凶"}, {2, "寅时", "03-05", "戊寅", "金匮", "吉"},
                          {11, "亥时", "21-23", "丁亥", "明堂", "吉"}}) {
        const AlmanacHourRow& hour = detail.hours[row.index];
        EXPECT_EQ(hour.name, row.name);
        EXPECT_EQ(hour.span, row.span);
        EXPECT_EQ(hour.stemBranch, row.stemBranch);
        EXPECT_EQ(hour.god, row.god);
        EXPECT_EQ(hour.luck, row.luck);
        EXPECT_EQ(hour.lucky, hour.luck == "吉");
    }
}

}  // namespace
}  // namespace qelmora
