#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/dates.hpp"
#include "presenter/user_message.hpp"
#include "reminders/due_window.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_rules.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/snoozed_reminders.hpp"

// The two reminder checks: the start-up check brings up every reminder of today once, the
// periodic check (every 300 ms) a reminder of today when its due second falls in the span since
// its previous run (late-marked when the second has passed: the computer slept or was busy), once
// per due occurrence, and the reminders put off with 稍后提醒 whose ten minutes are up. Both read
// today's solar and lunar values before any editor opens, the solar one first, and write today's
// keys into the hidden button's caption. The checks open nothing themselves: each reminder to
// bring up goes to deliver, which answers false when the check must stop (an editor is open, or
// the program ends).
namespace qelmora::presenter {

// A reminder a check brings up: the day it belongs to, that day's keys, the reminder and, when it
// comes up after its due second, that second.
struct DueDelivery {
    SolarDate date;
    reminders::DateReminderKeys keys;
    reminders::ShownReminder reminder;
    std::optional<reminders::DueSecond> lateDue;
};

class ReminderScheduler {
public:
    struct Hooks {
        std::function<LocalDateTime()> clock;
        std::function<void(const std::string& todayKeys)> showTodayKeys;
        std::function<bool(const DueDelivery& due)> deliver;
    };

    ReminderScheduler(const reminders::ReminderStore& store, Hooks hooks);

    void StartUpCheck();
    void PeriodicCheck();
    // 稍后提醒: the reminder of date comes up again ten minutes from now.
    void Snooze(const SolarDate& date, const reminders::ShownReminder& reminder);

    // Once at start-up: a reminder file that cannot be read in full, named with its lines; none
    // when it reads in full.
    [[nodiscard]] std::optional<UserMessage> UnreadableFileReport() const;

private:
    struct Today {
        LocalDateTime now;
        reminders::DateReminderKeys keys;
        std::string solar;
        std::string lunar;
    };
    [[nodiscard]] Today ReadToday();
    bool DeliverSnoozed(const LocalDateTime& now);

    const reminders::ReminderStore& store_;
    Hooks hooks_;
    reminders::DueOccurrences dueOccurrences_;
    reminders::DueWindow dueWindow_;
    reminders::SnoozedReminders snoozed_;
};

}  // namespace qelmora::presenter
