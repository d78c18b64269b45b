#include "reminders/due_window.hpp"

#include <cstdio>
#include <tuple>

#include "reminders/reminder_value.hpp"

namespace qelmora::reminders {
namespace {

constexpr int kSecondsPerHour = 3600;

int SecondOfDay(const LocalDateTime& moment) { return moment.hour * kSecondsPerHour + moment.minute * 60 + moment.second; }

auto Ordered(const LocalDateTime& moment) {
    return std::tuple(moment.year, moment.month, moment.day, moment.hour, moment.minute, moment.second);
}

DueSecond FullHourOf(const LocalDateTime& day, int hour) { return {day.year, day.month, day.day, {hour, 0, 0}}; }

// The latest due full hour of the code within (afterSecond, untilSecond] of the day.
std::optional<int> LatestDueHour(std::string_view hourCode, int afterSecond, int untilSecond) {
    for (int hour = untilSecond / kSecondsPerHour; hour >= 0; --hour) {
        if (hour * kSecondsPerHour <= afterSecond) break;
        if (IsReminderDue(hourCode, {hour, 0, 0})) return hour;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DueMoment> DueMomentOfCheck(const std::optional<LocalDateTime>& previousCheck,
                                          const LocalDateTime& thisCheck, std::string_view hourCode) {
    const int now = SecondOfDay(thisCheck);
    int after = now - 1;  // the run's own second only
    if (previousCheck && Ordered(*previousCheck) < Ordered(thisCheck)) {
        // A previous run on an earlier day opens the span at today's midnight.
        after = previousCheck->Date() < thisCheck.Date() ? -1 : SecondOfDay(*previousCheck);
    }
    const std::optional<int> hour = LatestDueHour(hourCode, after, now);
    if (!hour) return std::nullopt;
    return DueMoment{FullHourOf(thisCheck, *hour), *hour * kSecondsPerHour != now};
}

std::string LateMark(const DueSecond& due) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", due.time.hour, due.time.minute);
    return std::string(time) + " 的提醒";
}

std::vector<DueReminder> DueRemindersOfCheck(const std::optional<LocalDateTime>& previousCheck,
                                             const LocalDateTime& thisCheck, std::string_view solarValue,
                                             std::string_view lunarValue) {
    std::vector<DueReminder> due;
    const auto consider = [&](ReminderKind kind, std::string_view value) {
        if (value == kNoReminder) return;
        const std::optional<DueMoment> moment = DueMomentOfCheck(previousCheck, thisCheck, SplitReminder(value).hourCode);
        if (moment) due.push_back({ShowStoredValue(kind, value), *moment});
    };
    consider(ReminderKind::Solar, solarValue);
    consider(ReminderKind::Lunar, lunarValue);
    return due;
}

std::vector<DueReminder> DueWindow::Check(const LocalDateTime& now, std::string_view solarValue,
                                          std::string_view lunarValue) {
    std::vector<DueReminder> due = DueRemindersOfCheck(previous_, now, solarValue, lunarValue);
    previous_ = now;
    return due;
}

}  // namespace qelmora::reminders
