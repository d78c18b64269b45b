#pragma once

#include <string>
#include <string_view>

#include "engine/dates.hpp"

// A place in the sexagenary cycle (六十甲子) as a stem and a branch counted from 甲 and 子
// (stem 0 = 甲 … 9 = 癸, branch 0 = 子 … 11 = 亥), and the places a date holds in it. The almanac's
// tables are indexed this way; the older names of engine/sexagenary.hpp keep their own counting.
namespace qelmora {

struct StemBranch {
    int stem = 0;
    int branch = 0;
    friend constexpr bool operator==(const StemBranch&, const StemBranch&) = default;
};

// 0 = 甲子 … 59 = 癸亥. Stem and branch are of the same parity in every place of the cycle.
[[nodiscard]] constexpr int CycleIndexOf(StemBranch value) {
    return ((6 * value.stem - 5 * value.branch) % 60 + 60) % 60;
}

[[nodiscard]] constexpr StemBranch StemBranchAt(int cycleIndex) {
    const int index = ((cycleIndex % 60) + 60) % 60;
    return {index % 10, index % 12};
}

[[nodiscard]] std::string_view StemName(int stem);      // 甲 … 癸; empty outside 0..9
[[nodiscard]] std::string_view BranchName(int branch);  // 子 … 亥; empty outside 0..11
[[nodiscard]] std::string_view BranchAnimal(int branch);  // 鼠 … 猪; empty outside 0..11
[[nodiscard]] std::string StemBranchText(StemBranch value);  // 乙丑

// The day's stem and branch.
[[nodiscard]] StemBranch DayStemBranch(SolarDate date);

// The year's stem and branch, the year beginning at 立春 as the almanac counts it.
// Precondition: the date lies in 1901..2050.
[[nodiscard]] StemBranch YearStemBranch(SolarDate date);

// The branch of the solar-term month the date lies in (寅 from 立春, 卯 from 惊蛰 … 丑 from 小寒).
// Precondition: the date lies in 1901..2050.
[[nodiscard]] int SolarMonthBranch(SolarDate date);

}  // namespace qelmora
