/*
 * Holds RenderAlmanacBlock to one complete text for 17 December 2026, so a changed label, line
 * order or line break fails. Twelve double-hour lines close the block, from 子时 at 23-01 to 亥时 at
 * 21-23.
 */
#include "cli/almanac_block.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qelmora::cli {
namespace {

TEST(AlmanacBlock, PrintsTheAlmanacWindowsTextsTopToBottom) {
    EXPECT_EQ(RenderAlmanacBlock({2026, 12, 17}),
              "黄历\n2026年12月17日 星期四\n农历 丙午马年 冬月 初九\n丙午年 庚子月 乙丑日\n"
              "纳音：年 天河水　日 海中金\n建除：除日\n宜：除服,疗病,出行,拆卸,入宅\n忌：求官,上任,开张,搬家,探病\n"
              "冲煞：冲羊(己未) 煞东\n彭祖百忌：乙不栽植千株不长 丑不冠带主不还乡\n值神：天德 黄道\n星宿：斗木獬 吉\n"
              "胎神：碓磨厕外东南\n喜神：西北\n财神：东北\n物候：荔挺出\n"
              "子时 23-01 丙子 天刑 凶\n丑时 01-03 丁丑 朱雀 凶\n寅时 03-05 戊寅 金匮 吉\n卯时 05-07 己卯 天德 吉\n"
              "辰时 07-09 庚辰 白虎 凶\n巳时 09-11 辛巳 玉堂 吉\n午时 11-13 壬午 天牢 凶\n未时 13-15 癸未 玄武 凶\n"
              "申时 15-17 甲申 司命 吉\n酉时 17-19 乙酉 勾陈 凶\n戌时 19-21 丙戌 青龙 吉\n亥时 21-23 丁亥 明堂 吉\n");
}

}  // namespace
}  // namespace qelmora::cli
