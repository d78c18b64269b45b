#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendarview/month_view_model.hpp"
#include "calendarview/shown_month.hpp"
#include "reminders/reminder_store.hpp"

// Which day cells of the shown month hold a reminder, and what their tooltips say of it. A day
// holds a reminder when its solar key or its lunar key is stored (a leap month's days share the
// keys of their ordinary month), as the checks find them.
namespace qelmora {

// Sets each cell's reminder mark and reminder tip from the stored reminders; the other cells of
// the month lose theirs. The solar reminder's line comes before the lunar one's.
void MarkReminderDays(MonthView& view, const ShownMonth& shown, const std::vector<reminders::StoredReminder>& reminders);

// A note as a tooltip line shows it: its first line, cut after kTipNoteCharacters characters
// with "…" when longer (or when more lines follow).
inline constexpr int kTipNoteCharacters = 20;
[[nodiscard]] std::string ShortenedNote(std::string_view note);

// The whole tooltip of a day cell: the day's own (its festivals and seasonal hint), then the
// reminder lines.
[[nodiscard]] std::string DayCellTooltip(const DayCellView& cell);

}  // namespace qelmora
