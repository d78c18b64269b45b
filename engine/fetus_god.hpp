#pragma once

#include <string_view>

#include "engine/stem_branch.hpp"

// 胎神占方: where the fetus god of the day dwells, a place of the house and a direction, from the
// day's stem and branch (碓磨厕外东南 on an 乙丑 day).
namespace qelmora {

[[nodiscard]] std::string_view FetusGodPlace(StemBranch day);

}  // namespace qelmora
