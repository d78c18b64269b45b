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

// The most notices a schedule holds, and the longest notice: a year's schedule comes from one
// or two notices, each named by its title or its address.
inline constexpr std::size_t kMaxNotices = 20;
inline constexpr std::size_t kMaxNoticeBytes = 1000;

// A holiday's name: UTF-8 text of 1 to 12 characters without blanks, control or format
// characters (Unicode categories Zs, Cc, Cf, Zl, Zp).
[[nodiscard]] std::optional<std::string> NameProblem(std::string_view name);

// A notice: UTF-8 text of 1 to kMaxNoticeBytes bytes without control or format characters
// (Cc, Cf, Zl, Zp): nothing in it may move a terminal's cursor or turn the text's direction.
[[nodiscard]] std::optional<std::string> NoticeProblem(std::string_view notice);

// At most maxCharacters whole characters of the text, for quoting it in a message; anything
// that is no valid UTF-8 or is a control or format character stands as U+FFFD, and "…" marks a
// cut.
[[nodiscard]] std::string QuotedPart(std::string_view text, std::size_t maxCharacters);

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
