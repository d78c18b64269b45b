#pragma once

#include <array>
#include <string>

#include "engine/path_gods.hpp"
#include "engine/stem_branch.hpp"

// The twelve two-hour periods (时辰) of a day, 子 (23 to 1 o'clock) to 亥: each hour's stem and
// branch, its god of the twelve and whether it is a 黄道 (吉) or 黑道 (凶) hour.
namespace qelmora {

struct DayHour {
    StemBranch stemBranch;  // 丙子 for the 子 hour of an 乙丑 day
    PathGod god;            // 天刑
};

// The 子 hour is the day's first, at midnight, and takes the stem 五鼠遁 gives the day's stem.
[[nodiscard]] std::array<DayHour, 12> TwelveHoursOf(StemBranch day);

// 丙子凶 丁丑凶 … 丁亥吉: each hour's stem-branch then 吉 or 凶, one blank between.
[[nodiscard]] std::string TwelveHoursText(const std::array<DayHour, 12>& hours);

}  // namespace qelmora
