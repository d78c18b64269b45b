#include "presenter/reminder_scheduler.hpp"

#include <utility>
#include <vector>

#include "reminders/read_problem_text.hpp"
#include "reminders/reminder_file.hpp"
#include "shell/window_texts.hpp"

namespace qelmora::presenter {

ReminderScheduler::ReminderScheduler(const reminders::ReminderStore& store, Hooks hooks)
    : store_(store), hooks_(std::move(hooks)) {}

ReminderScheduler::Today ReminderScheduler::ReadToday() {
    const LocalDateTime now = hooks_.clock();
    // No lunar key outside the calendar's years: there solar reminders still come up.
    reminders::DateReminderKeys keys = reminders::ReminderKeysOf(now.year, now.month, now.day);
    if (hooks_.showTodayKeys) hooks_.showTodayKeys(keys.solar + keys.lunar);
    // Both values are read before any editor opens, so what the user does in the first editor
    // does not change what this check shows next.
    std::string solar = store_.ReadReminder(keys.solar);
    std::string lunar = store_.ReadReminder(keys.lunar);
    return {now, std::move(keys), std::move(solar), std::move(lunar)};
}

void ReminderScheduler::StartUpCheck() {
    const Today today = ReadToday();
    const reminders::TimeOfDay time{today.now.hour, today.now.minute, today.now.second};
    for (const reminders::ShownReminder& reminder :
         reminders::RemindersToShow(reminders::CheckKind::StartUp, today.solar, today.lunar, time)) {
        if (!hooks_.deliver({today.now.Date(), today.keys, reminder, std::nullopt})) return;
    }
}

void ReminderScheduler::PeriodicCheck() {
    const Today today = ReadToday();
    // The window moves on every run, also with nothing stored, so that a reminder saved later is
    // judged from that run on and not from a span long gone.
    for (const reminders::DueReminder& due : dueWindow_.Check(today.now, today.solar, today.lunar)) {
        // The check runs several times in a second, and a late moment is seen again until the
        // next one: each occurrence comes up once.
        if (!dueOccurrences_.FirstTime(due.due.second, due.reminder.kind)) continue;
        const std::optional<reminders::DueSecond> late =
            due.due.late ? std::optional<reminders::DueSecond>(due.due.second) : std::nullopt;
        if (!hooks_.deliver({today.now.Date(), today.keys, due.reminder, late})) return;
    }
    DeliverSnoozed(today.now);
}

bool ReminderScheduler::DeliverSnoozed(const LocalDateTime& now) {
    for (const reminders::SnoozedReminder& snoozed : snoozed_.TakeDue(now)) {
        const SolarDate& date = snoozed.date;
        if (!hooks_.deliver({date, reminders::ReminderKeysOf(date.year, date.month, date.day), snoozed.reminder,
                             std::nullopt})) {
            return false;
        }
    }
    return true;
}

void ReminderScheduler::Snooze(const SolarDate& date, const reminders::ShownReminder& reminder) {
    snoozed_.Snooze(date, reminder, hooks_.clock());
}

std::optional<UserMessage> ReminderScheduler::UnreadableFileReport() const {
    const reminders::ReadProblemText problem =
        reminders::DescribeReadProblems(reminders::DisplayPath(store_.FilePath()), store_.CheckReadable());
    if (problem.text.empty()) return std::nullopt;
    return UserMessage{Tone::Warning, std::string(kReminderFileCaption), problem.text, problem.detail};
}

}  // namespace qelmora::presenter
