#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/dates.hpp"
#include "presenter/user_message.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_rules.hpp"
#include "reminders/reminder_store.hpp"

// The two reminder checks: the start-up check brings up every reminder of today once, the
// periodic check (every 300 ms) a reminder of today in its due second, once per due occurrence.
// Both read today's solar and lunar values before any editor opens, the solar one first, and write
// today's keys into the hidden button's caption. The checks open nothing themselves: each reminder
// to show goes to showDueReminder, which answers false when the check must stop (an editor is
// open, or the program ends).
namespace qelmora::presenter {

class ReminderScheduler {
public:
    struct Hooks {
        std::function<LocalDateTime()> clock;
        std::function<void(const std::string& todayKeys)> showTodayKeys;
        std::function<bool(const reminders::DateReminderKeys& today, const reminders::ShownReminder& reminder)>
            showDueReminder;
    };

    ReminderScheduler(const reminders::ReminderStore& store, Hooks hooks);

    void StartUpCheck();
    void PeriodicCheck();

    // Once at start-up: a reminder file that cannot be read in full, named with its lines; none
    // when it reads in full.
    [[nodiscard]] std::optional<UserMessage> UnreadableFileReport() const;

private:
    void Run(reminders::CheckKind check);

    const reminders::ReminderStore& store_;
    Hooks hooks_;
    reminders::DueOccurrences dueOccurrences_;
};

}  // namespace qelmora::presenter
