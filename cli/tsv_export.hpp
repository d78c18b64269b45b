#pragma once

#include <ostream>

#include "cli/arguments.hpp"
#include "holidays/holiday_schedule.hpp"

namespace qelmora::cli {

// Writes a header line and one tab-separated line per date from `from` to `to` inclusive.
// Columns are only ever appended, never reordered or renamed. The last two name the day's
// official holiday from the schedule and its kind (off, work, or empty for an ordinary day and a
// year without data).
void WriteTsv(std::ostream& out, const Date& from, const Date& to, const holidays::HolidaySchedule& schedule = {});

}  // namespace qelmora::cli
