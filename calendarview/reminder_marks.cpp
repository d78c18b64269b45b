/*
 * Adds reminders to an already computed month view and composes the tooltip lines for them.
 * MarkReminderDays writes the mark and tip of each cell, with notes cut by ShortenedNote;
 * DayCellTooltip joins that tip to the cell's own tooltip only on request, so marks can be renewed
 * without recomputing the view.
 */
#include "calendarview/reminder_marks.hpp"

#include "reminders/reminder_occurrences.hpp"
#include "reminders/utf8_text.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kTipPrefix = "提醒：";
constexpr std::string_view kEllipsis = "…";

}  // namespace

std::string ShortenedNote(std::string_view note) {
    const std::size_t lineEnd = note.find_first_of("\r\n");
    const std::string_view firstLine = note.substr(0, lineEnd);
    std::size_t offset = 0;
    for (int characters = 0; offset < firstLine.size() && characters < kTipNoteCharacters; ++characters) {
        // Advances by whole UTF-8 characters, so the cut never splits a Chinese character.
        offset += reminders::Utf8CharLengthAt(firstLine, offset);
    }
    std::string shortened(firstLine.substr(0, offset));
    // Twenty characters alone stay as they are; the same twenty followed by a line break get the
    // ellipsis, even if nothing comes after it.
    if (offset < firstLine.size() || lineEnd != std::string_view::npos) shortened += kEllipsis;
    return shortened;
}

void MarkReminderDays(MonthView& view, const ShownMonth& shown,
                      const std::vector<reminders::StoredReminder>& reminders) {
    // Clearing first lets the function run again on the same view without doubling lines or
    // keeping marks of deleted reminders.
    for (DayCellView& cell : view.cells) {
        cell.reminderMark = false;
        cell.reminderTip.clear();
    }
    const auto occurrences = reminders::ReminderOccurrences(reminders, {shown.year, shown.month, 1},
                                                            {shown.year, shown.month, 31});
    const int first = FirstDayCell(shown.year, shown.month);
    for (const reminders::ReminderOccurrence& occurrence : occurrences) {
        // The cell is derived from shown, so the view must have been computed for that same month.
        DayCellView& cell = view.cells[static_cast<std::size_t>(first + occurrence.date.day - 1)];
        cell.reminderMark = true;
        if (!cell.reminderTip.empty()) cell.reminderTip += "\n";
        cell.reminderTip.append(kTipPrefix).append(ShortenedNote(occurrence.note));
    }
}

std::string DayCellTooltip(const DayCellView& cell) {
    if (cell.tooltip.empty()) return cell.reminderTip;
    if (cell.reminderTip.empty()) return cell.tooltip;
    return cell.tooltip + "\n" + cell.reminderTip;
}

}  // namespace qelmora
