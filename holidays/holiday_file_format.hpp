#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "holidays/holiday_schedule.hpp"

// The schedule as text: the program's own year file (resources/holidays/YYYY.txt, one line a
// fact) and the per-year JSON layout of the common public holiday collections
// ({"year": 2026, "papers": [...], "days": [{"name": "春节", "date": "2026-02-15", "isOffDay": true}]}).
// Both readers check everything they read: a schedule comes back only when it passes
// ScheduleProblem, else the problem, with the line or the entry where it lies.
namespace qelmora::holidays {

struct ScheduleRead {
    std::optional<HolidayYear> schedule;
    std::string problem;  // when there is no schedule
};

// The own format:
//   # comment lines and blank lines are ignored
//   year 2026                         exactly once, before the first day
//   notice TEXT                       the notices the data comes from, any number
//   2026-02-15 off 春节               a day off of the holiday
//   2026-02-14 work 春节              an adjusted working day of the holiday
// expectedYear, when given, is the year the file's name names; the text must state the same.
[[nodiscard]] ScheduleRead ParseHolidayText(std::string_view text, std::optional<int> expectedYear = std::nullopt);

// The JSON layout; the days may come in any order. A year without days (not yet published)
// reads as a schedule with no days.
[[nodiscard]] ScheduleRead ParseHolidayJson(std::string_view text, std::optional<int> expectedYear = std::nullopt);

// Either of the two, told apart by the first character that is not blank ('{' for JSON).
[[nodiscard]] ScheduleRead ParseHolidaySchedule(std::string_view text, std::optional<int> expectedYear = std::nullopt);

// The own format of a checked schedule, with a header comment naming where it came from.
[[nodiscard]] std::string FormatHolidayText(const HolidayYear& year, std::string_view origin);

}  // namespace qelmora::holidays
