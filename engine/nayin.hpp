#pragma once

#include <string_view>

#include "engine/stem_branch.hpp"

// 纳音: the sound element of a stem-branch place, shared by the two places of each pair of the
// sexagenary cycle (甲子 and 乙丑 are both 海中金).
namespace qelmora {

[[nodiscard]] std::string_view NayinName(StemBranch value);

}  // namespace qelmora
