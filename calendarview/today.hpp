#pragma once

#include "calendarview/navigation.hpp"
#include "engine/dates.hpp"

// Today: the date of the clock, which the window marks in the grid and takes up again when it
// changes (at midnight, after the computer wakes, when the clock is set).
namespace qelmora {

// The view model's name of the date value.
using CalendarDay = SolarDate;

[[nodiscard]] CalendarDay DayOf(const LocalDateTime& now);

// What the window shows once today has become newToday. When it shows the old today's month
// with the old today selected, the selection follows to the new today, in its month (as the
// Home key goes there); otherwise the month and day the user went to stay.
// Precondition: current lies in 1901..2050, as MoveSelection requires.
[[nodiscard]] DaySelection SelectionForNewToday(const DaySelection& current, const CalendarDay& oldToday,
                                                const LocalDateTime& newNow);

}  // namespace qelmora
