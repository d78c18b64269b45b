#pragma once

#include <string>

namespace qelmora::cli {

// A month as a terminal grid, Sunday first: each day shows its number over the name the month
// view gives it, with the traditional festivals or without them. Chinese characters take two
// columns.
[[nodiscard]] std::string RenderMonthGrid(int year, int month, bool traditionalFestivals = true);

// Columns a text takes in a terminal: two for each non-ASCII character, one for ASCII.
[[nodiscard]] int DisplayWidth(const std::string& text);

}  // namespace qelmora::cli
