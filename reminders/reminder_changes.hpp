#pragma once

#include <optional>

#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_rules.hpp"
#include "reminders/reminder_store.hpp"

// The two changes a user makes to the reminder of a date, by the editor's rules, for every place
// that offers them (the editor dialog, the terminal): one path from the entries to the store.
namespace qelmora::reminders {

// Saves the entries as the date's one reminder: refused (nothing written) when the kind, the
// hour or the note is missing, else both keys of the date are removed and the new value stored in
// a single write. Throws ReminderStoreError when the store cannot be written; it is then unchanged.
[[nodiscard]] std::optional<SaveRefusal> SaveEntries(ReminderStore& store, const DateReminderKeys& date,
                                                     const EditorEntries& entries);

// Removes the reminder of the given kind from the date; the other kind's stays. No kind removes
// nothing. Throws ReminderStoreError when the store cannot be written.
void DeleteKind(ReminderStore& store, const DateReminderKeys& date, ReminderKind kind);

}  // namespace qelmora::reminders
