#include "reminders/ics_file.hpp"

#include "platform/file_io.hpp"
#include "reminders/store_error.hpp"

namespace qelmora::reminders {

std::size_t ExportIcsFile(const ReminderStore& store, int fromYear, int years, const UtcTimestamp& made,
                          const std::filesystem::path& file, const std::vector<IcsDayEvent>& dayEvents) {
    const std::vector<ReminderOccurrence> occurrences = OccurrencesOfYears(store.ListReminders(), fromYear, years);
    if (const auto failure = platform::ReplaceFileAtomically(file, WriteIcsCalendar(occurrences, made, dayEvents))) {
        throw ReminderStoreError("Unable to write to " + platform::DisplayPath(file), *failure);
    }
    return occurrences.size() + dayEvents.size();
}

}  // namespace qelmora::reminders
