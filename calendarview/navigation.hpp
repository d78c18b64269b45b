#pragma once

#include "calendarview/shown_month.hpp"
#include "engine/dates.hpp"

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

// The shown month and the day selected in it.
struct DaySelection {
    ShownMonth shown;
    int day = 1;

    friend bool operator==(const DaySelection&, const DaySelection&) = default;
};

// How the keyboard moves the selected day.
enum class DayMove { PreviousDay, NextDay, PreviousWeek, NextWeek, PreviousMonth, NextMonth, Today };

// Day and week moves cross month ends and wrap between 31 December 2050 and 1 January 1901, as
// the month step does; a move that stays in the month keeps its captions (a typed "03" stays),
// one that leaves it shows the captions a month step writes. Month moves are month steps that
// keep the day, lowered to the new month's length. Today is the date of now, in the month
// ShownMonthOfToday gives for it.
// Precondition: the shown month lies in 1901..2050 and the day in it.
[[nodiscard]] DaySelection MoveSelection(const DaySelection& from, DayMove move, const LocalDateTime& now);

}  // namespace qelmora
