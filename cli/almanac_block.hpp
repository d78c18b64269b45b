#pragma once

#include <string>

#include "cli/arguments.hpp"

namespace qelmora::cli {

// The almanac window's texts for a date as lines under the heading 黄历: the dates, the
// stem-branch names, one line per item (冲煞：冲羊(己未) 煞东), then one line per hour, 子 to 亥.
[[nodiscard]] std::string RenderAlmanacBlock(const Date& date);

}  // namespace qelmora::cli
