#include "reminders/reminder_notification.hpp"

#include "engine/calendar_range.hpp"
#include "engine/lunar.hpp"
#include "engine/lunar_names.hpp"
#include "reminders/due_window.hpp"

namespace qelmora::reminders {
namespace {

std::string GregorianDateText(const SolarDate& date) {
    return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

// The lunar month (闰 in a leap month) and day, empty outside the calendar's years.
std::string LunarDateText(const SolarDate& date) {
    if (!IsYearInRange(date.year)) return {};
    const LunarDate lunar = ToLunar(date);
    return LunarMonthDisplayName(lunar) + LunarDayDisplayName(lunar);
}

}  // namespace

NotificationText ReminderNotificationText(const SolarDate& date, ReminderKind kind, std::string_view note,
                                          const std::optional<DueSecond>& lateDue) {
    std::string kindText(KindCaption(kind));
    if (kind == ReminderKind::Lunar) kindText += LunarDateText(date);
    NotificationText text;
    text.title = GregorianDateText(date) + " " + kindText + "提醒";
    if (lateDue) text.body = LateMark(*lateDue) + "\n";
    text.body += note;
    return text;
}

}  // namespace qelmora::reminders
