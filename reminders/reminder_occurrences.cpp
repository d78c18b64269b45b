#include "reminders/reminder_occurrences.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/gregorian.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_value.hpp"

namespace qelmora::reminders {
namespace {

// The reminders by key, first occurrence of a key only, as the checks read them.
std::unordered_map<std::string_view, const StoredReminder*> IndexByKey(const std::vector<StoredReminder>& reminders) {
    std::unordered_map<std::string_view, const StoredReminder*> index;
    for (const StoredReminder& reminder : reminders) {
        if (reminder.value == kNoReminder) continue;
        index.emplace(reminder.key, &reminder);
    }
    return index;
}

ReminderOccurrence OccurrenceOf(const CalendarDate& date, ReminderKind kind, const StoredReminder& reminder) {
    ReminderParts parts = SplitReminder(reminder.value);
    return {date, kind, reminder.key, std::move(parts.hourCode), std::move(parts.note)};
}

}  // namespace

std::vector<ReminderOccurrence> ReminderOccurrences(const std::vector<StoredReminder>& reminders, CalendarDate from,
                                                    CalendarDate to, std::size_t limit) {
    std::vector<ReminderOccurrence> occurrences;
    const auto index = IndexByKey(reminders);
    if (index.empty() || limit == 0) return occurrences;
    from = std::max(from, kFirstCalendarDate);
    to = std::min(to, kLastCalendarDate);
    for (CalendarDate date = from; date <= to; date = DayAfter(date)) {
        const DateReminderKeys keys = ReminderKeysOf(date.year, date.month, date.day);
        for (const auto& [kind, key] : {std::pair{ReminderKind::Solar, &keys.solar}, std::pair{ReminderKind::Lunar, &keys.lunar}}) {
            const auto found = index.find(*key);
            if (key->empty() || found == index.end()) continue;
            occurrences.push_back(OccurrenceOf(date, kind, *found->second));
            if (occurrences.size() == limit) return occurrences;
        }
    }
    return occurrences;
}

}  // namespace qelmora::reminders
