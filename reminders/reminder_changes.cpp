#include "reminders/reminder_changes.hpp"

namespace qelmora::reminders {

std::optional<SaveRefusal> SaveEntries(ReminderStore& store, const DateReminderKeys& date,
                                       const EditorEntries& entries) {
    const SaveDecision decision = DecideSave(date, entries);
    if (decision.refusal) return decision.refusal;
    store.SaveDateReminder(date, decision.plan.key, decision.plan.value);
    return std::nullopt;
}

void DeleteKind(ReminderStore& store, const DateReminderKeys& date, ReminderKind kind) {
    store.DeleteReminder(KeyToDelete(date, kind));
}

}  // namespace qelmora::reminders
