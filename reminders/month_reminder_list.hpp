#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reminders/reminder_occurrences.hpp"

// The list of the reminders that fall in one month, as the month's list window shows it: one row
// per occurrence, by date, the solar reminder of a date before its lunar one.
namespace qelmora::reminders {

struct MonthReminderRow {
    CalendarDate date;
    std::string dateText;  // 2026-09-25
    std::string kindText;  // 阳历 or 阴历
    std::string hourText;  // the editor's caption of the hour, or the code typed by hand
    std::string noteText;  // the note on one line: its line breaks shown as " / "
    std::string note;      // the note as stored
};

// What the list says when the month holds no reminder.
inline constexpr std::string_view kNoRemindersThisMonth = "本月没有提醒";

// The window's caption for a month: "2026年9月的提醒".
[[nodiscard]] std::string MonthReminderCaption(int year, int month);

[[nodiscard]] std::vector<MonthReminderRow> MonthReminderRows(int year, int month,
                                                              const std::vector<StoredReminder>& reminders);

}  // namespace qelmora::reminders
