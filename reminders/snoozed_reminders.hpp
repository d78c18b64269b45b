#pragma once

#include <cstddef>
#include <vector>

#include "engine/dates.hpp"
#include "reminders/reminder_rules.hpp"

// Reminders put off with 稍后提醒: each press brings the reminder up once more, kSnoozeMinutes
// after the press. The periodic check takes those that are due on each run, so no timer of its
// own is needed, and one that fell due while the computer slept comes up at the next run.
namespace qelmora::reminders {

struct SnoozedReminder {
    SolarDate date;  // the day whose reminder it is
    ShownReminder reminder;
    LocalDateTime dueAt;
};

// The moment `minutes` after `moment`, across midnight and month and year ends.
[[nodiscard]] LocalDateTime MinutesLater(const LocalDateTime& moment, int minutes);

class SnoozedReminders {
public:
    // 稍后提醒 pressed at pressedAt for the reminder of date.
    void Snooze(const SolarDate& date, const ShownReminder& reminder, const LocalDateTime& pressedAt);

    // Those due by now, earliest first, taken out of the waiting ones.
    [[nodiscard]] std::vector<SnoozedReminder> TakeDue(const LocalDateTime& now);

    [[nodiscard]] std::size_t Waiting() const { return waiting_.size(); }

private:
    std::vector<SnoozedReminder> waiting_;
};

}  // namespace qelmora::reminders
