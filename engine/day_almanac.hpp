#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/dates.hpp"
#include "engine/path_gods.hpp"
#include "engine/stem_branch.hpp"
#include "engine/twelve_hours.hpp"

// Everything the almanac (黄历) says about a day beyond its officer, gathered from the rules of
// the files it includes, as values and ready texts.
namespace qelmora {

struct DayAlmanac {
    StemBranch dayStemBranch;     // 乙丑
    StemBranch yearStemBranch;    // 丙午, the year from 立春
    int monthBranch = 0;          // the solar-term month's branch, 0 = 子 … 11 = 亥
    std::string_view dayNayin;    // 海中金
    std::string_view yearNayin;   // 天河水
    std::string clash;            // 冲羊(己未)
    std::string sha;              // 煞东
    std::string pengZu;           // 乙不栽植千株不长 丑不冠带主不还乡
    PathGod dayGod;               // 天德, 黄道
    std::string_view mansion;     // 斗木獬
    std::string_view mansionLuck;  // 吉 or 凶
    std::string_view fetusGod;    // 碓磨厕外东南
    std::string_view joyGod;      // 西北
    std::string_view wealthGod;   // 东北
    std::string_view pentad;      // 荔挺出
    std::array<DayHour, 12> hours{};  // 子 to 亥
};

// Precondition: the date lies in 1901..2050.
[[nodiscard]] DayAlmanac DayAlmanacOf(SolarDate date);

}  // namespace qelmora
