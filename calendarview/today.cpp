/*
 * Moves the selection along with a date change only when year, month and day all match the old
 * today; otherwise the current selection comes back unchanged, typed captions included.
 */
#include "calendarview/today.hpp"

namespace qelmora {

CalendarDay DayOf(const LocalDateTime& now) { return now.Date(); }

DaySelection SelectionForNewToday(const DaySelection& current, const CalendarDay& oldToday, const LocalDateTime& newNow) {
    const bool showsOldToday = current.shown.year == oldToday.year && current.shown.month == oldToday.month &&
                               current.day == oldToday.day;
    if (!showsOldToday) return current;
    return MoveSelection(current, DayMove::Today, newNow);
}

}  // namespace qelmora
