#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

#include "holidays/holiday_store.hpp"
#include "reminders/ics_export.hpp"
#include "reminders/reminder_occurrences.hpp"

// The terminal's reminder commands beyond the listing: add, delete, next and the iCalendar
// export. Add and delete go through the same rules, messages and store operations as the
// reminder editor. Each answers the exit status: 0, or 2 with a message on `err` for a wrong
// argument, an entry the editor would refuse, or a store that cannot be read or written; a
// refused or failed command changes nothing.
namespace qelmora::cli {

struct CommandContext {
    std::filesystem::path ownFile;  // the program's own store, used unless --file names another
    reminders::CalendarDate today;  // the computer's date (next, and ics without --from)
    reminders::UtcTimestamp now;    // stamps the exported events
    std::ostream& out;
    std::ostream& err;
    holidays::HolidayFolders holidayFolders{};  // the schedules for ics --holidays
};

// qelmora-cal reminders [FILE | add ... | delete ... | next ...]: args are those after "reminders".
int RunRemindersCommand(const std::vector<std::string_view>& args, const CommandContext& context);

// qelmora-cal ics [--from YEAR] [--years N] [--file FILE] [-o OUT] [--holidays] [--festivals]
// [--terms]: args are those after "ics". The three flags add the calendar's own days as
// all-day events after the reminders.
int RunIcsCommand(const std::vector<std::string_view>& args, const CommandContext& context);

}  // namespace qelmora::cli
