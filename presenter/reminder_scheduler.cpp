#include "presenter/reminder_scheduler.hpp"

#include <utility>
#include <vector>

#include "reminders/read_problem_text.hpp"
#include "reminders/reminder_file.hpp"
#include "shell/window_texts.hpp"

namespace qelmora::presenter {

ReminderScheduler::ReminderScheduler(const reminders::ReminderStore& store, Hooks hooks)
    : store_(store), hooks_(std::move(hooks)) {}

void ReminderScheduler::StartUpCheck() { Run(reminders::CheckKind::StartUp); }

void ReminderScheduler::PeriodicCheck() { Run(reminders::CheckKind::Periodic); }

void ReminderScheduler::Run(reminders::CheckKind check) {
    const LocalDateTime now = hooks_.clock();
    // No lunar key outside the calendar's years: there solar reminders still come up.
    const reminders::DateReminderKeys today = reminders::ReminderKeysOf(now.year, now.month, now.day);
    if (hooks_.showTodayKeys) hooks_.showTodayKeys(today.solar + today.lunar);
    // Both values are read before any editor opens, so what the user does in the first editor
    // does not change what this check shows next.
    const std::string solar = store_.ReadReminder(today.solar);
    const std::string lunar = store_.ReadReminder(today.lunar);
    const reminders::TimeOfDay time{now.hour, now.minute, now.second};
    const std::vector<reminders::ShownReminder> due = reminders::RemindersToShow(check, solar, lunar, time);
    const reminders::DueSecond second{now.year, now.month, now.day, time};
    for (const reminders::ShownReminder& reminder : due) {
        // The check runs several times in a second: each occurrence comes up once.
        if (check == reminders::CheckKind::Periodic && !dueOccurrences_.FirstTime(second, reminder.kind)) continue;
        if (!hooks_.showDueReminder(today, reminder)) return;
    }
}

std::optional<UserMessage> ReminderScheduler::UnreadableFileReport() const {
    const reminders::ReadProblemText problem =
        reminders::DescribeReadProblems(reminders::DisplayPath(store_.FilePath()), store_.CheckReadable());
    if (problem.text.empty()) return std::nullopt;
    return UserMessage{Tone::Warning, std::string(kReminderFileCaption), problem.text, problem.detail};
}

}  // namespace qelmora::presenter
