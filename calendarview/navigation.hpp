#pragma once

#include "calendarview/shown_month.hpp"

// Year and month stepping. The years wrap around the ends of the calendar's range: a step up
// from 2050 gives 1901 and a step down from 1901 gives 2050.
namespace qelmora {

enum class StepDirection { Up, Down };

// The month and its caption stay as they are (a "03" stays "03").
[[nodiscard]] ShownMonth StepYear(const ShownMonth& shown, StepDirection direction);

// December steps up into January of the next year, January down into December of the previous.
[[nodiscard]] ShownMonth StepMonth(const ShownMonth& shown, StepDirection direction);

// The month of a date of the clock, for "today". A clock outside 1901..2050 gives the nearest
// year of the range, which the calendar can show.
[[nodiscard]] ShownMonth ShownMonthOfToday(int year, int month);

}  // namespace qelmora
