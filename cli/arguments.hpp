#pragma once

#include <optional>
#include <string_view>

#include "engine/dates.hpp"

namespace qelmora::cli {

// The terminal's name of the date value.
using Date = SolarDate;

// A year of the calendar's range, 1901 to 2050, written in decimal digits only.
[[nodiscard]] std::optional<int> ParseYear(std::string_view text);
// A month 1 to 12, written in decimal digits only (a leading zero is accepted).
[[nodiscard]] std::optional<int> ParseMonth(std::string_view text);
// A date YYYY-MM-DD of 1901-01-01 to 2050-12-31.
[[nodiscard]] std::optional<Date> ParseDate(std::string_view text);


}  // namespace qelmora::cli
