#pragma once

#include <string>

#include "cli/arguments.hpp"

namespace qelmora::cli {

// The calendar window's detail panel for a date, as text lines from top to bottom: the date with
// its weekday, the day number, the month and day stem-branch names that flank it, the lunar date,
// the solar term with the seasonal text, and the day officer's advice (two lines but on 破 days).
[[nodiscard]] std::string RenderDayDetail(const Date& date);

}  // namespace qelmora::cli
