#pragma once

#include <string>
#include <string_view>

#include "engine/stem_branch.hpp"

// The day's clash (冲): the branch six places on, with the stem that overcomes the day's own
// (天克地冲), the animal of that branch, and the direction of the day's 煞.
namespace qelmora {

struct DayClash {
    StemBranch clashed;            // 己未 for an 乙丑 day
    std::string_view animal;       // 羊
    std::string_view shaDirection;  // 东, 南, 西 or 北
};

[[nodiscard]] DayClash ClashOf(StemBranch day);

// 冲羊(己未)
[[nodiscard]] std::string ClashText(const DayClash& clash);

// 煞东
[[nodiscard]] std::string ShaText(const DayClash& clash);

}  // namespace qelmora
