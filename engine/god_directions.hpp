#pragma once

#include <string_view>

// The directions in which the god of joy (喜神) and the god of wealth (财神) are met on a day, from
// the day's stem (0 = 甲 … 9 = 癸); empty outside 0..9.
namespace qelmora {

[[nodiscard]] std::string_view JoyGodDirection(int dayStem);     // 喜神: 东北 on 甲 days
[[nodiscard]] std::string_view WealthGodDirection(int dayStem);  // 财神: 东北 on 甲 days

}  // namespace qelmora
