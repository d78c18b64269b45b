#pragma once

#include <string_view>

#include "engine/dates.hpp"

// 七十二候: each solar term's days fall into three pentads of five days from the term's day, the
// third running on to the next term (荔挺出 on 17 December 2026, ten days after 大雪).
namespace qelmora {

// The pentad of a term (1 = 小寒 … 24 = 冬至) and its place in it (0, 1, 2); empty outside.
[[nodiscard]] std::string_view PentadName(int term, int pentad);

// The pentad of the day. Precondition: the date lies in 1901..2050.
[[nodiscard]] std::string_view PentadOf(SolarDate date);

}  // namespace qelmora
