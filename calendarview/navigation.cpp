/*
 * Computes where a year, month or day step leads, returning new values and leaving its arguments
 * unchanged. Day and week moves, as well as month moves, go through StepMonth, so the wrap at the
 * ends of the range is decided in WrappedYear alone. Month moves and Today then lower the day to
 * the length of the month reached.
 */
#include "calendarview/navigation.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"

namespace qelmora {
namespace {

// Any overshoot lands on the opposite end, not a modulo of it, which suits callers that step by
// one year.
int WrappedYear(int year) {
    if (year > kLastYear) return kFirstYear;
    if (year < kFirstYear) return kLastYear;
    return year;
}

int DaysIn(const ShownMonth& shown) {
    return DaysInMonth(shown.year, shown.month);
}

// The original day is not remembered: 31 January goes to 28 February in a common year, and the
// next step gives 28 March.
DaySelection LoweredToTheMonth(ShownMonth shown, int day) {
    const int length = DaysIn(shown);
    return {std::move(shown), std::min(day, length)};
}

// Walks month by month with the month step, so that the year wraps exactly as it does there.
DaySelection MoveByDays(const DaySelection& from, int days) {
    DaySelection to = from;
    to.day += days;
    // Backwards, the step comes first, because the length to add is that of the month entered: 3
    // January 1901 less 7 is -4, and December 2050 makes it 27.
    while (to.day < 1) {
        to.shown = StepMonth(to.shown, StepDirection::Down);
        to.day += DaysIn(to.shown);
    }
    // Forwards, the length of the month being left is subtracted before the step: 30 January plus
    // 7 is 37, less 31 gives 6 February.
    while (to.day > DaysIn(to.shown)) {
        to.day -= DaysIn(to.shown);
        to.shown = StepMonth(to.shown, StepDirection::Up);
    }
    return to;
}

}  // namespace

ShownMonth StepYear(const ShownMonth& shown, StepDirection direction) {
    ShownMonth stepped = shown;
    stepped.year = WrappedYear(shown.year + (direction == StepDirection::Up ? 1 : -1));
    stepped.yearCaption = std::to_string(stepped.year);
    return stepped;
}

ShownMonth StepMonth(const ShownMonth& shown, StepDirection direction) {
    int year = shown.year;
    int month = shown.month + (direction == StepDirection::Up ? 1 : -1);
    if (month > 12) {
        month = 1;
        year = WrappedYear(year + 1);
    } else if (month < 1) {
        month = 12;
        year = WrappedYear(year - 1);
    }
    return ShownMonth::Of(year, month);
}

ShownMonth ShownMonthOfToday(int year, int month) {
    return ShownMonth::Of(std::clamp<int>(year, kFirstYear, kLastYear), month);
}

DaySelection MoveSelection(const DaySelection& from, DayMove move, const LocalDateTime& now) {
    switch (move) {
    case DayMove::PreviousDay:
        return MoveByDays(from, -1);
    case DayMove::NextDay:
        return MoveByDays(from, 1);
    case DayMove::PreviousWeek:
        return MoveByDays(from, -7);
    case DayMove::NextWeek:
        return MoveByDays(from, 7);
    case DayMove::PreviousMonth:
        return LoweredToTheMonth(StepMonth(from.shown, StepDirection::Down), from.day);
    case DayMove::NextMonth:
        return LoweredToTheMonth(StepMonth(from.shown, StepDirection::Up), from.day);
    case DayMove::Today:
        // Lowering matters here when the clock's year was clamped: 29 February 2052 becomes 28
        // February 2050.
        return LoweredToTheMonth(ShownMonthOfToday(now.year, now.month), now.day);
    }
    return from;
}

}  // namespace qelmora
