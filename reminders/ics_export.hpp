#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reminders/reminder_occurrences.hpp"

// The reminders as an iCalendar file (RFC 5545) that phone and web calendars import. Those
// calendars cannot repeat an event by lunar date, so every occurrence is an event of its own.
// Each event's UID is made of its date, its kind and its key's month and day, so exporting the
// same reminders again yields the same UIDs and an import updates the events instead of doubling
// them.
//
// An hour code of 10, 12 or 17 gives a timed event at that hour, with an alarm at its start, in
// floating local time: the reminder means that hour wherever the phone is. The every-full-hour
// code, and a code typed by hand that is none of the four, give an all-day event.
namespace qelmora::reminders {

// A moment in UTC: when the file was made (each event's DTSTAMP).
struct UtcTimestamp {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

inline constexpr std::string_view kIcsFileName = "Qelmora-reminders.ics";

// A TEXT value: backslash, semicolon, comma and line breaks escaped (a CR LF pair or a lone CR
// counts as one line break); other control characters but the tab, which no TEXT may hold, are
// left out.
[[nodiscard]] std::string EscapeIcsText(std::string_view text);

// One content line as written: lines of at most 75 octets, each ended by CR LF, continuation
// lines starting with a blank, never cut inside a UTF-8 character.
[[nodiscard]] std::string FoldIcsLine(std::string_view line);

// 20260925-lunar-0815@qelmora: date, kind, and the month and day that the key names.
[[nodiscard]] std::string IcsUid(const ReminderOccurrence& occurrence);

// An all-day event that is no reminder: a holiday, a festival, a solar term. Its UID is made by
// whoever makes the event, stable from one export to the next.
struct IcsDayEvent {
    CalendarDate date;
    std::string uid;
    std::string summary;
    std::string description;
};

// The whole calendar: one VEVENT per occurrence, in the order given, then one per day event.
[[nodiscard]] std::string WriteIcsCalendar(const std::vector<ReminderOccurrence>& occurrences, const UtcTimestamp& made,
                                           const std::vector<IcsDayEvent>& dayEvents = {});

// The occurrences of the Gregorian years fromYear to fromYear + years - 1, within 1901 to 2050.
[[nodiscard]] std::vector<ReminderOccurrence> OccurrencesOfYears(const std::vector<StoredReminder>& reminders,
                                                                 int fromYear, int years);

}  // namespace qelmora::reminders
