/*
 * Checks the advice for a day's officer and the names of the fixed solar festivals against texts
 * written out in full. The advice is asked for by the branch of the month and that of the day; one
 * group of tests looks only at the officer that opens the text, the others at its wording, line
 * count and characters. Input out of range is part of the contract and differs between the two
 * functions: the advice is then empty, the festival is 无. The tests share no state.
 */
#include "engine/almanac.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qelmora {
namespace {

// Seven bytes are one blank and two characters of three bytes each in UTF-8. An empty advice gives
// an empty string, as substr(0, 7) accepts that.
std::string OfficerOf(int monthBranch, int dayBranch) {
    return DayOfficerAdvice(monthBranch, dayBranch).substr(0, 7);  // blank, officer, 日
}

TEST(Almanac, OfficerFollowsTheBranches) {
    struct Row { int monthBranch, dayBranch; const char* officer; };
    // The officer depends on (day - month) mod 12: 0 is 开, 1 is 闭, 2 is 建 and so on. For (1, 8)
    // the difference 7 gives 执; for (0, 11) it is 11, 收. A branch of 12 counts as 0, so (12, 1)
    // gives 1, 闭.
    for (const Row row : {Row{1, 3, " 建日"}, {1, 4, " 除日"}, {1, 1, " 开日"}, {1, 2, " 闭日"}, {5, 5, " 开日"},
                          {0, 0, " 开日"}, {11, 0, " 闭日"}, {0, 11, " 收日"}, {1, 8, " 执日"}, {2, 5, " 除日"},
                          {12, 1, " 闭日"}, {1, 12, " 收日"}}) {
        EXPECT_EQ(OfficerOf(row.monthBranch, row.dayBranch), row.officer) << row.monthBranch << "," << row.dayBranch;
    }
}

TEST(Almanac, AdviceTextsAsPrinted) {
    // The second line's seven blanks put 忌 under 宜, since the two characters of the officer are
    // two columns wide each.
    EXPECT_EQ(DayOfficerAdvice(1, 1), " 开日  宜：疗病,结婚,交易,入仓,求职\n       忌：安葬,动土,针灸");
    EXPECT_EQ(DayOfficerAdvice(1, 9), " 破日  日值月破 大事不宜");
    EXPECT_EQ(DayOfficerAdvice(1, 6), " 平日  宜：祭祀,修坟,涂泥,余事勿取\n       忌：移徙,入宅,嫁娶,开市,安葬");
    for (int day = 0; day < 12; ++day) {
        const std::string text = DayOfficerAdvice(1, day);
        // Day 9 in month 1 has the difference 8, which is 破; its text has no 宜 and 忌 lines.
        EXPECT_EQ(text.find('\n') == std::string::npos, day == 9) << "one line only for 破, day " << day;
    }
}

// The advice reads in simplified characters with one separator: traditional forms a reader of
// simplified text trips over, and the full stop or the ideographic comma between items, occur in
// none of the twelve texts.
TEST(Almanac, AdviceIsSimplifiedWithOneSeparator) {
    constexpr std::string_view kTraditionalForms[] = {"門", "約", "納", "動", "墳", "餘", "開", "閉", "滿", "執", "結",
                                                      "醫", "會", "遷", "財", "學", "訂", "種", "賣", "業", "經", "營",
                                                      "詞", "訟", "張", "見", "書", "禮", "擇", "歲", "歸", "陽", "陰"};
    // With the month fixed, twelve successive days pass through all twelve officers.
    for (int day = 0; day < 12; ++day) {
        const std::string text = DayOfficerAdvice(1, day);
        for (const std::string_view traditional : kTraditionalForms) {
            EXPECT_EQ(text.find(traditional), std::string::npos) << traditional << " in " << text;
        }
        for (const std::string_view separator : {".", "。", "、", "，", ";"}) {
            EXPECT_EQ(text.find(separator), std::string::npos) << "'" << separator << "' in " << text;
        }
    }
}

TEST(Almanac, OfficerOutsideRangeIsEmpty) {
    // 13 is the first value refused, as 12 is still accepted above.
    EXPECT_EQ(DayOfficerAdvice(13, 1), "");
    EXPECT_EQ(DayOfficerAdvice(1, 13), "");
    EXPECT_EQ(DayOfficerAdvice(-1, 1), "");
}

TEST(Almanac, Festivals) {
    struct Row { std::uint16_t month, day; const char* name; };
    // The last six rows expect 无: four dates without a festival in this table, among them the day
    // after the fixed 清明节, and the months 0 and 13.
    for (const Row row : {Row{1, 1, "元旦"}, {2, 14, "情人节"}, {3, 8, "妇女节"}, {3, 12, "植树节"}, {4, 4, "清明节"},
                          {5, 1, "劳动节"}, {5, 4, "青年节"}, {6, 1, "儿童节"}, {7, 1, "党生日"}, {8, 1, "建军节"},
                          {9, 10, "教师节"}, {10, 1, "国庆节"}, {4, 5, "无"}, {2, 13, "无"}, {11, 11, "无"},
                          {12, 25, "无"}, {0, 1, "无"}, {13, 1, "无"}}) {
        EXPECT_EQ(SolarFestivalName(row.month, row.day), row.name) << row.month << "-" << row.day;
    }
}

}  // namespace
}  // namespace qelmora
