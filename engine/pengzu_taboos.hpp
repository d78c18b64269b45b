#pragma once

#include <string>
#include <string_view>

#include "engine/stem_branch.hpp"

// 彭祖百忌: the taboo of the day's stem and the taboo of its branch.
namespace qelmora {

[[nodiscard]] std::string_view PengZuStemTaboo(int stem);      // 乙不栽植千株不长; empty outside 0..9
[[nodiscard]] std::string_view PengZuBranchTaboo(int branch);  // 丑不冠带主不还乡; empty outside 0..11

// The two, one blank between: 乙不栽植千株不长 丑不冠带主不还乡
[[nodiscard]] std::string PengZuTaboos(StemBranch day);

}  // namespace qelmora
