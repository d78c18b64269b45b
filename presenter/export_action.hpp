#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "presenter/user_message.hpp"
#include "reminders/ics_export.hpp"
#include "reminders/reminder_store.hpp"

// The tray menu's export of the reminders to an iCalendar file: where the file dialog starts and
// what the user is told afterwards.
namespace qelmora::presenter {

// The file the save dialog proposes: the calendar file's name in the user's home folder.
[[nodiscard]] std::string ProposedExportPath(const std::filesystem::path& homeFolder);

// Writes this year's and the next years' reminders, then the day events (holidays, festivals, solar
// terms) into the file at chosenPath (UTF-8, as the user chose it) and says what was written, or
// why nothing was.
[[nodiscard]] UserMessage ExportReminders(const reminders::ReminderStore& store, int thisYear,
                                          const reminders::UtcTimestamp& made, const std::string& chosenPath,
                                          const std::vector<reminders::IcsDayEvent>& dayEvents = {});

// The clock's time now in UTC, for the file's time stamps.
[[nodiscard]] reminders::UtcTimestamp UtcNow();

// "%1", "%2", … replaced by the numbers in this order.
[[nodiscard]] std::string FillNumbers(std::string_view text, std::initializer_list<long long> numbers);

}  // namespace qelmora::presenter
