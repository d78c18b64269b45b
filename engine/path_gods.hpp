#pragma once

#include <string_view>

// The twelve gods of the 黄道 and 黑道 (青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈):
// the day's god follows the solar month's branch and the day's branch, an hour's god the day's
// branch and the hour's branch.
namespace qelmora {

struct PathGod {
    std::string_view name;  // 青龙
    bool yellowPath = false;  // 黄道 (auspicious) or 黑道
};

// The god of the twelve at a position: 0 = 青龙 … 11 = 勾陈; positions wrap around.
[[nodiscard]] PathGod PathGodAt(int position);

// The god ruling a branch (day or hour, 0 = 子 … 11 = 亥) under a governing branch (the solar
// month's for a day, the day's for an hour).
[[nodiscard]] PathGod PathGodOf(int governingBranch, int branch);

// 黄道 or 黑道
[[nodiscard]] std::string_view PathKindName(const PathGod& god);

}  // namespace qelmora
