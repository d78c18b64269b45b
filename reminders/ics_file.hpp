#pragma once

#include <cstddef>
#include <filesystem>

#include "reminders/ics_export.hpp"
#include "reminders/reminder_store.hpp"

// The iCalendar export of a store's reminders into a file, for every place that offers it (the
// tray menu, the terminal).
namespace qelmora::reminders {

// What an export covers unless told otherwise: this year and the nine after it.
inline constexpr int kDefaultExportYears = 10;

// Writes the occurrences of the years fromYear to fromYear + years - 1 to the file, replaced in
// one step, so a failure never leaves a partly written file. Answers how many events it wrote.
// Throws ReminderStoreError: "Unable to read <store>" when the store cannot be read, "Unable to
// write to <file>" with the system's reason when the file cannot be written.
// dayEvents (holidays, festivals, solar terms: see calendarview/calendar_layer_events.hpp) are
// written after the reminders and counted with them.
std::size_t ExportIcsFile(const ReminderStore& store, int fromYear, int years, const UtcTimestamp& made,
                          const std::filesystem::path& file, const std::vector<IcsDayEvent>& dayEvents = {});

}  // namespace qelmora::reminders
