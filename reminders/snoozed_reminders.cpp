#include "reminders/snoozed_reminders.hpp"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/gregorian.hpp"
#include "reminders/reminder_notification.hpp"

namespace qelmora::reminders {
namespace {

constexpr int kMinutesPerDay = 24 * 60;

auto Ordered(const LocalDateTime& moment) {
    return std::tuple(moment.year, moment.month, moment.day, moment.hour, moment.minute, moment.second);
}

}  // namespace

LocalDateTime MinutesLater(const LocalDateTime& moment, int minutes) {
    int minuteOfDay = moment.hour * 60 + moment.minute + minutes;
    SolarDate date = moment.Date();
    for (; minuteOfDay >= kMinutesPerDay; minuteOfDay -= kMinutesPerDay) date = DayAfter(date);
    return {date.year, date.month, date.day, minuteOfDay / 60, minuteOfDay % 60, moment.second};
}

void SnoozedReminders::Snooze(const SolarDate& date, const ShownReminder& reminder, const LocalDateTime& pressedAt) {
    waiting_.push_back({date, reminder, MinutesLater(pressedAt, kSnoozeMinutes)});
}

std::vector<SnoozedReminder> SnoozedReminders::TakeDue(const LocalDateTime& now) {
    const auto isDue = [&](const SnoozedReminder& snoozed) { return Ordered(snoozed.dueAt) <= Ordered(now); };
    std::vector<SnoozedReminder> due;
    std::copy_if(waiting_.begin(), waiting_.end(), std::back_inserter(due), isDue);
    std::erase_if(waiting_, isDue);
    std::stable_sort(due.begin(), due.end(),
                     [](const SnoozedReminder& a, const SnoozedReminder& b) { return Ordered(a.dueAt) < Ordered(b.dueAt); });
    return due;
}

}  // namespace qelmora::reminders
