#include "reminders/month_reminder_list.hpp"

#include <cstdio>

namespace qelmora::reminders {
namespace {

std::string IsoDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string OneLine(std::string_view note) {
    std::string line;
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (note[i] == '\r' || note[i] == '\n') {
            if (note[i] == '\r' && i + 1 < note.size() && note[i + 1] == '\n') ++i;
            line += " / ";
        } else {
            line += note[i];
        }
    }
    return line;
}

std::string HourText(std::string_view hourCode) {
    const std::string_view caption = HourChoiceCaption(HourChoiceOfCode(hourCode));
    return caption.empty() ? std::string(hourCode) : std::string(caption);
}

}  // namespace

std::string MonthReminderCaption(int year, int month) {
    return std::to_string(year) + "年" + std::to_string(month) + "月的提醒";
}

std::vector<MonthReminderRow> MonthReminderRows(int year, int month, const std::vector<StoredReminder>& reminders) {
    std::vector<MonthReminderRow> rows;
    for (ReminderOccurrence& occurrence : ReminderOccurrences(reminders, {year, month, 1}, {year, month, 31})) {
        rows.push_back({occurrence.date, IsoDate(occurrence.date), std::string(KindCaption(occurrence.kind)),
                        HourText(occurrence.hourCode), OneLine(occurrence.note), std::move(occurrence.note)});
    }
    return rows;
}

}  // namespace qelmora::reminders
