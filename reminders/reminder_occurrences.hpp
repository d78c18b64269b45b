#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/dates.hpp"
#include "reminders/reminder_rules.hpp"
#include "reminders/reminder_store.hpp"

// The dates on which stored reminders come up. A solar reminder comes up every year on its month
// and day (「02月29日」 in leap years only); a lunar one on every date whose lunar month and day
// give its key, so also in a leap month that repeats its month, and a day 30 only in months that
// have one. Only dates of the calendar's years 1901 to 2050 are considered.
namespace qelmora::reminders {

// The reminders' name of the date value.
using CalendarDate = SolarDate;

struct ReminderOccurrence {
    CalendarDate date;
    ReminderKind kind = ReminderKind::None;
    std::string key;
    std::string hourCode;
    std::string note;
};

inline constexpr CalendarDate kFirstCalendarDate{1901, 1, 1};
inline constexpr CalendarDate kLastCalendarDate{2050, 12, 31};


// Every occurrence from `from` to `to` inclusive, clipped to the calendar's years, by date; on one
// date the solar reminder comes before the lunar one. Stops after `limit` occurrences. Values
// that read "无提醒" and keys of neither form are no reminders.
[[nodiscard]] std::vector<ReminderOccurrence> ReminderOccurrences(
    const std::vector<StoredReminder>& reminders, CalendarDate from, CalendarDate to,
    std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace qelmora::reminders
