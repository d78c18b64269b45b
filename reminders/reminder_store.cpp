#include "reminders/reminder_store.hpp"

#include <utility>

#include "reminders/note_escape.hpp"
#include "reminders/reminder_file.hpp"
#include "reminders/reminder_value.hpp"
#include "reminders/store_error.hpp"

namespace qelmora::reminders {

ReminderStore::ReminderStore(std::filesystem::path file) : file_(std::move(file)) {}

std::string ReminderStore::ReadReminderOrThrow(std::string_view key) const {
    if (key.empty()) return std::string(kNoReminder);
    const auto value = LoadReminderFile(file_).document.Value(kReminderSection, key);
    return value ? UnescapeLineBreaks(*value) : std::string(kNoReminder);
}

std::string ReminderStore::ReadReminder(std::string_view key) const {
    try {
        return ReadReminderOrThrow(key);
    } catch (const ReminderStoreError&) {
        return std::string(kNoReminder);
    }
}

std::vector<StoredReminder> ReminderStore::ListReminders() const {
    std::vector<StoredReminder> reminders;
    for (auto& [key, value] : LoadReminderFile(file_).document.Entries(kReminderSection)) {
        reminders.push_back(StoredReminder{std::move(key), UnescapeLineBreaks(value)});
    }
    return reminders;
}

void ReminderStore::RequireStorableKey(std::string_view key) const {
    if (!IniDocument::IsStorableKey(key)) {
        throw ReminderStoreError("Unable to write to " + DisplayPath(file_),
                                 "the key \"" + std::string(key) +
                                     "\" cannot be stored: it is empty, has blanks at its ends, holds '=' or a "
                                     "line break, or starts with '[' or ';'");
    }
}

void ReminderStore::Edit(const std::function<void(IniDocument&)>& edit) {
    ReminderFile file;
    try {
        file = LoadReminderFile(file_);
    } catch (const ReminderStoreError& error) {
        throw ReminderStoreError("Unable to write to " + DisplayPath(file_),
                                 std::string("the file could not be read (") + error.Reason() + ")");
    }
    const std::string before = file.document.Serialize();
    edit(file.document);
    if (file.document.Serialize() != before) SaveReminderFile(file_, file);
}

void ReminderStore::WriteReminder(std::string_view key, std::string_view value) {
    RequireStorableKey(key);
    const std::string escaped = EscapeLineBreaks(value);
    Edit([&](IniDocument& document) { (void)document.SetValue(kReminderSection, key, escaped); });
}

void ReminderStore::DeleteReminder(std::string_view key) {
    if (key.empty()) return;
    Edit([&](IniDocument& document) { document.RemoveKey(kReminderSection, key); });
}

void ReminderStore::SaveDateReminder(const DateReminderKeys& date, std::string_view key, std::string_view value) {
    RequireStorableKey(key);
    const std::string escaped = EscapeLineBreaks(value);
    Edit([&](IniDocument& document) {
        if (!date.solar.empty()) document.RemoveKey(kReminderSection, date.solar);
        if (!date.lunar.empty()) document.RemoveKey(kReminderSection, date.lunar);
        (void)document.SetValue(kReminderSection, key, escaped);
    });
}

}  // namespace qelmora::reminders
