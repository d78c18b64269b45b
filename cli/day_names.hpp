#pragma once

#include <string>

namespace qelmora::cli {

// The name a day cell of the month view shows under the day number: the festival, else the
// solar term, else the lunar month name on the first day of a lunar month, else the lunar day.
[[nodiscard]] std::string DayCellName(int year, int month, int day);

// The nine-nines or dog-days label the month view puts into the day cell's hint, or empty.
[[nodiscard]] std::string DayCellHint(int year, int month, int day);

// The lunar year name the month view shows above the grid of a month.
[[nodiscard]] std::string MonthYearName(int year, int month);

}  // namespace qelmora::cli
