#include "engine/day_almanac.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora {
namespace {

// Expected values: those of the lunar-javascript library (npm, by 6tail), an independent
// implementation of the same rules, in our wording where the almanacs spell a name two ways
// (砂中金, 壁水貐, 胃土雉, 大门外正西, 门鸡栖; see tools/almanac-crosscheck). A term's whole day
// belongs to the solar month it begins (the library's exact month changes at the term's moment).
struct Row {
    SolarDate date;
    const char* day;
    const char* year;
    int monthBranch;
    const char* dayNayin;
    const char* yearNayin;
    const char* clash;
    const char* sha;
    const char* pengZu;
    const char* dayGod;
    const char* dayGodKind;
    const char* mansion;
    const char* mansionLuck;
    const char* fetusGod;
    const char* joyGod;
    const char* wealthGod;
    const char* pentad;
    const char* hours;
};

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
        // the range's first day, before 1901's 小寒: its pentad counts from the solstice of 1900
        {{1901, 1, 1}, "己卯", "庚子", 0, "城头土", "壁上土", "冲鸡(癸酉)", "煞西", "己不破券二比并亡 卯不穿井水泉不香", "玉堂", "黄道", "尾火虎", "吉", "大门外正西", "东北", "正北", "水泉动",
         "甲子吉 乙丑凶 丙寅吉 丁卯吉 戊辰凶 己巳凶 庚午吉 辛未吉 壬申凶 癸酉吉 甲戌凶 乙亥凶"},
        // the range's last day
        {{2050, 12, 31}, "乙酉", "庚午", 0, "泉中水", "路旁土", "冲兔(己卯)", "煞东", "乙不栽植千株不长 酉不会客醉坐颠狂", "明堂", "黄道", "柳土獐", "凶", "碓磨门外西北", "西北", "东北", "麋角解",
         "丙子吉 丁丑凶 戊寅吉 己卯吉 庚辰凶 辛巳凶 壬午吉 癸未吉 甲申凶 乙酉吉 丙戌凶 丁亥凶"},
        // 闰二月初一
        {{2023, 3, 22}, "己卯", "癸卯", 3, "城头土", "金箔金", "冲鸡(癸酉)", "煞西", "己不破券二比并亡 卯不穿井水泉不香", "明堂", "黄道", "壁水貐", "吉", "大门外正西", "东北", "正北", "玄鸟至",
         "甲子吉 乙丑凶 丙寅吉 丁卯吉 戊辰凶 己巳凶 庚午吉 辛未吉 壬申凶 癸酉吉 甲戌凶 乙亥凶"},
        // the day before 大雪
        {{2026, 12, 6}, "甲寅", "丙午", 11, "大溪水", "天河水", "冲猴(戊申)", "煞北", "甲不开仓财物耗散 寅不祭祀神鬼不尝", "天牢", "黑道", "星日马", "凶", "占门炉外东北", "东北", "东北", "闭塞而成冬",
         "甲子吉 乙丑吉 丙寅凶 丁卯凶 戊辰吉 己巳吉 庚午凶 辛未吉 壬申凶 癸酉凶 甲戌吉 乙亥凶"},
        // 大雪: a new solar month and pentad
        {{2026, 12, 7}, "乙卯", "丙午", 0, "大溪水", "天河水", "冲鸡(己酉)", "煞西", "乙不栽植千株不长 卯不穿井水泉不香", "玉堂", "黄道", "张月鹿", "吉", "碓磨门外正东", "西北", "东北", "鹖鴠不鸣",
         "丙子吉 丁丑凶 戊寅吉 己卯吉 庚辰凶 辛巳凶 壬午吉 癸未吉 甲申凶 乙酉吉 丙戌凶 丁亥凶"},
        // the day after 大雪
        {{2026, 12, 8}, "丙辰", "丙午", 0, "沙中土", "天河水", "冲狗(庚戌)", "煞南", "丙不修灶必见灾殃 辰不哭泣必主重丧", "天牢", "黑道", "翼火蛇", "凶", "厨灶栖外正东", "西南", "西南", "鹖鴠不鸣",
         "戊子凶 己丑凶 庚寅吉 辛卯凶 壬辰吉 癸巳吉 甲午凶 乙未凶 丙申吉 丁酉吉 戊戌凶 己亥吉"},
        // 乙丑, ten days after 大雪
        {{2026, 12, 17}, "乙丑", "丙午", 0, "海中金", "天河水", "冲羊(己未)", "煞东", "乙不栽植千株不长 丑不冠带主不还乡", "天德", "黄道", "斗木獬", "吉", "碓磨厕外东南", "西北", "东北", "荔挺出",
         "丙子凶 丁丑凶 戊寅吉 己卯吉 庚辰凶 辛巳吉 壬午凶 癸未凶 甲申吉 乙酉凶 丙戌吉 丁亥吉"},
        // the day before 立春: still the year 癸卯
        {{2024, 2, 3}, "丁酉", "癸卯", 1, "山下火", "金箔金", "冲兔(辛卯)", "煞东", "丁不剃头头必生疮 酉不会客醉坐颠狂", "勾陈", "黑道", "柳土獐", "凶", "仓库门房内北", "正南", "西南", "水泽腹坚",
         "庚子吉 辛丑凶 壬寅吉 癸卯吉 甲辰凶 乙巳凶 丙午吉 丁未吉 戊申凶 己酉吉 庚戌凶 辛亥凶"},
        // 立春: the year 甲辰 and the month 寅 begin
        {{2024, 2, 4}, "戊戌", "甲辰", 2, "平地木", "覆灯火", "冲龙(壬辰)", "煞北", "戊不受田田主不祥 戌不吃犬作怪上床", "司命", "黄道", "星日马", "凶", "房床栖房内中", "东南", "正北", "东风解冻",
         "壬子凶 癸丑凶 甲寅吉 乙卯凶 丙辰吉 丁巳吉 戊午凶 己未凶 庚申吉 辛酉吉 壬戌凶 癸亥吉"},
        // 戊午
        {{2000, 1, 1}, "戊午", "己卯", 0, "天上火", "城头土", "冲鼠(壬子)", "煞北", "戊不受田田主不祥 午不苫盖屋主更张", "司命", "黄道", "胃土雉", "吉", "房床碓外正东", "东南", "正北", "水泉动",
         "壬子吉 癸丑吉 甲寅凶 乙卯吉 丙辰凶 丁巳凶 戊午吉 己未凶 庚申吉 辛酉吉 壬戌凶 癸亥凶"},
        // 甲子
        {{1949, 10, 1}, "甲子", "己丑", 9, "海中金", "霹雳火", "冲马(戊午)", "煞南", "甲不开仓财物耗散 子不问卜自惹祸殃", "司命", "黄道", "氐土貉", "凶", "占门碓外东南", "东北", "东北", "蛰虫坯户",
         "甲子吉 乙丑吉 丙寅凶 丁卯吉 戊辰凶 己巳凶 庚午吉 辛未凶 壬申吉 癸酉吉 甲戌凶 乙亥凶"},
        // 戊辰
        {{2012, 3, 8}, "戊辰", "壬辰", 3, "大林木", "长流水", "冲狗(壬戌)", "煞南", "戊不受田田主不祥 辰不哭泣必主重丧", "天刑", "黑道", "奎木狼", "凶", "房床栖外正南", "东南", "正北", "桃始华",
         "壬子凶 癸丑凶 甲寅吉 乙卯凶 丙辰吉 丁巳吉 戊午凶 己未凶 庚申吉 辛酉吉 壬戌凶 癸亥吉"},
        // 丙寅, 正月初一 before 立春
        {{1984, 2, 2}, "丙寅", "癸亥", 1, "炉中火", "大海水", "冲猴(庚申)", "煞北", "丙不修灶必见灾殃 寅不祭祀神鬼不尝", "金匮", "黄道", "角木蛟", "吉", "厨灶炉外正南", "西南", "西南", "水泽腹坚",
         "戊子吉 己丑吉 庚寅凶 辛卯凶 壬辰吉 癸巳吉 甲午凶 乙未吉 丙申凶 丁酉凶 戊戌吉 己亥凶"},
        // 丁未, 闰冬月初一
        {{2033, 12, 22}, "丁未", "癸丑", 0, "天河水", "桑柘木", "冲牛(辛丑)", "煞西", "丁不剃头头必生疮 未不服药毒气入肠", "勾陈", "黑道", "井木犴", "吉", "仓库厕房内东", "正南", "西南", "蚯蚓结",
         "庚子凶 辛丑凶 壬寅吉 癸卯吉 甲辰凶 乙巳吉 丙午凶 丁未凶 戊申吉 己酉凶 庚戌吉 辛亥吉"},
    };
    return rows;
}

TEST(DayAlmanac, EveryFieldOfTheTableDates) {
    for (const Row& row : Rows()) {
        const DayAlmanac almanac = DayAlmanacOf(row.date);
        SCOPED_TRACE(std::to_string(row.date.year) + "-" + std::to_string(row.date.month) + "-" +
                     std::to_string(row.date.day));
        EXPECT_EQ(StemBranchText(almanac.dayStemBranch), row.day);
        EXPECT_EQ(StemBranchText(almanac.yearStemBranch), row.year);
        EXPECT_EQ(almanac.monthBranch, row.monthBranch);
        EXPECT_EQ(almanac.dayNayin, row.dayNayin);
        EXPECT_EQ(almanac.yearNayin, row.yearNayin);
        EXPECT_EQ(almanac.clash, row.clash);
        EXPECT_EQ(almanac.sha, row.sha);
        EXPECT_EQ(almanac.pengZu, row.pengZu);
        EXPECT_EQ(almanac.dayGod.name, row.dayGod);
        EXPECT_EQ(PathKindName(almanac.dayGod), row.dayGodKind);
        EXPECT_EQ(almanac.mansion, row.mansion);
        EXPECT_EQ(almanac.mansionLuck, row.mansionLuck);
        EXPECT_EQ(almanac.fetusGod, row.fetusGod);
        EXPECT_EQ(almanac.joyGod, row.joyGod);
        EXPECT_EQ(almanac.wealthGod, row.wealthGod);
        EXPECT_EQ(almanac.pentad, row.pentad);
        EXPECT_EQ(TwelveHoursText(almanac.hours), row.hours);
    }
}

}  // namespace
}  // namespace qelmora
