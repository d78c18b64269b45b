#pragma once

#include <optional>
#include <string>

#include "calendarview/month_view_model.hpp"

namespace qelmora::cli {

// A month as a terminal grid, Sunday first: each day shows its number over the name the month
// view gives it, with the traditional festivals or without them. Chinese characters take two
// columns. With the holiday layer on, a day off shows 休 and an adjusted working day 班 after its
// number, and a month of the current or next year (todayYear) without a schedule ends with the
// notice that says so.
[[nodiscard]] std::string RenderMonthGrid(int year, int month, bool traditionalFestivals = true,
                                          const HolidayLayer& holidays = {},
                                          std::optional<int> todayYear = std::nullopt);

// Columns a text takes in a terminal: two for each non-ASCII character, one for ASCII.
[[nodiscard]] int DisplayWidth(const std::string& text);

}  // namespace qelmora::cli
