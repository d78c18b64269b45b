#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "holidays/holiday_schedule.hpp"

// The checks every schedule passes before the program uses or installs it, wherever it comes
// from (a shipped file, the user's folder, an imported file, a download). Each answers the
// problem as a short Chinese text for the user, or nothing.
namespace qelmora::holidays {

// The largest schedule file or download taken: a year holds some 40 days, a few kilobytes.
inline constexpr std::size_t kMaxScheduleBytes = 64 * 1024;

// A holiday's name: UTF-8 text of 1 to 12 characters without blanks or control characters.
[[nodiscard]] std::optional<std::string> NameProblem(std::string_view name);

// Valid UTF-8 throughout.
[[nodiscard]] bool IsUtf8Text(std::string_view text);

// A year of the calendar, 1901..2050.
[[nodiscard]] bool IsScheduleYear(int year);

// A real date that lies inside the year, in the December before it or in the January after it.
[[nodiscard]] bool IsDateOfScheduleYear(const SolarDate& date, int year);

// The whole year: its number, each day's date and name, dates in order and none twice.
[[nodiscard]] std::optional<std::string> ScheduleProblem(const HolidayYear& year);

// "2026-02-17".
[[nodiscard]] std::string IsoDate(const SolarDate& date);

// A date written YYYY-MM-DD with digits only, if it is a real date.
[[nodiscard]] std::optional<SolarDate> ParseIsoDate(std::string_view text);

}  // namespace qelmora::holidays
