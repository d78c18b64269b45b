#include "reminders/reminder_store.hpp"

#include <unordered_map>
#include <utility>

#include "platform/file_io.hpp"
#include "platform/message_language.hpp"
#include "reminders/note_escape.hpp"
#include "reminders/reminder_file.hpp"
#include "reminders/reminder_value.hpp"
#include "reminders/store_error.hpp"

namespace qelmora::reminders {

// The reminder section of the file as last read, with its keys in a table, or why the file could
// not be read.
struct ReminderStore::Snapshot {
    platform::FileIdentity identity;
    std::optional<ReminderStoreError> error;
    std::vector<StoredReminder> entries;  // values as stored, first occurrence of each key
    std::unordered_map<std::string, std::size_t> indexOfFoldedKey;
    std::vector<std::size_t> undecodableLines;
    std::uint64_t revision = 0;
};

ReminderStore::ReminderStore(std::filesystem::path file)
    : file_(std::move(file)), cache_(std::make_shared<Cache>()) {}

const ReminderStore::Snapshot& ReminderStore::Current() const {
    std::shared_ptr<const Snapshot>& cached = cache_->snapshot;
    const platform::FileIdentity now = platform::IdentifyFile(file_);
    if (cached && cached->identity == now) {
        if (cached->error) throw *cached->error;
        return *cached;
    }
    auto fresh = std::make_shared<Snapshot>();
    fresh->identity = now;
    fresh->revision = ++cache_->reads;
    try {
        ReminderFile file = LoadReminderFile(file_);
        fresh->identity = file.identity;
        fresh->undecodableLines = std::move(file.undecodableLines);
        for (auto& [key, value] : file.document.Entries(kReminderSection)) {
            if (value == kUndecodableValue) continue;  // its first occurrence cannot be read
            fresh->indexOfFoldedKey.emplace(IniDocument::FoldedKey(key), fresh->entries.size());
            fresh->entries.push_back(StoredReminder{std::move(key), std::move(value)});
        }
    } catch (const ReminderStoreError& error) {
        fresh->error = error;
    }
    cached = std::move(fresh);
    if (cached->error) throw *cached->error;
    return *cached;
}

std::string ReminderStore::ReadReminderOrThrow(std::string_view key) const {
    if (key.empty()) return std::string(kNoReminder);
    const Snapshot& snapshot = Current();
    const auto found = snapshot.indexOfFoldedKey.find(IniDocument::FoldedKey(key));
    if (found == snapshot.indexOfFoldedKey.end()) return std::string(kNoReminder);
    return DecodeStoredValue(snapshot.entries[found->second].value);
}

std::string ReminderStore::ReadReminder(std::string_view key) const {
    try {
        return ReadReminderOrThrow(key);
    } catch (const ReminderStoreError&) {
        return std::string(kNoReminder);
    }
}

std::vector<StoredReminder> ReminderStore::ListReminders() const {
    const Snapshot& snapshot = Current();
    std::vector<StoredReminder> reminders;
    reminders.reserve(snapshot.entries.size());
    for (const StoredReminder& entry : snapshot.entries) {
        reminders.push_back(StoredReminder{entry.key, DecodeStoredValue(entry.value)});
    }
    return reminders;
}

std::uint64_t ReminderStore::Revision() const {
    try {
        return Current().revision;
    } catch (const ReminderStoreError&) {
        return cache_->snapshot->revision;
    }
}

std::vector<StoredReminder> ReminderStore::ListRemindersOrNone() const {
    try {
        return ListReminders();
    } catch (const ReminderStoreError&) {
        return {};
    }
}

StoreReadReport ReminderStore::CheckReadable() const {
    try {
        return StoreReadReport{std::nullopt, Current().undecodableLines};
    } catch (const ReminderStoreError& error) {
        return StoreReadReport{error.Reason(), {}};
    }
}

void ReminderStore::RequireStorableKey(std::string_view key) const {
    if (!IniDocument::IsStorableKey(key)) {
        throw ReminderStoreError("Unable to write to " + DisplayPath(file_),
                                 platform::CurrentMessageLanguage() == platform::MessageLanguage::Chinese
                                     ? "键“" + std::string(key) +
                                           "”无法保存：它为空、两端有空白、含有“=”或换行，或以“[”或“;”开头"
                                     : "the key \"" + std::string(key) +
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
                                 std::string(platform::InMessageLanguage("the file could not be read (", "文件无法读取（")) +
                                     error.Reason() + std::string(platform::InMessageLanguage(")", "）")));
    }
    const std::string before = file.document.Serialize();
    edit(file.document);
    if (file.document.Serialize() == before) return;
    cache_->snapshot.reset();
    SaveReminderFile(file_, file);
}

void ReminderStore::WriteReminder(std::string_view key, std::string_view value) {
    RequireStorableKey(key);
    const std::string stored = EncodeStoredValue(value);
    Edit([&](IniDocument& document) { (void)document.SetValue(kReminderSection, key, stored); });
}

void ReminderStore::DeleteReminder(std::string_view key) {
    if (key.empty()) return;
    Edit([&](IniDocument& document) { document.RemoveKey(kReminderSection, key); });
}

void ReminderStore::SaveDateReminder(const DateReminderKeys& date, std::string_view key, std::string_view value) {
    RequireStorableKey(key);
    const std::string stored = EncodeStoredValue(value);
    Edit([&](IniDocument& document) {
        if (!date.solar.empty()) document.RemoveKey(kReminderSection, date.solar);
        if (!date.lunar.empty()) document.RemoveKey(kReminderSection, date.lunar);
        (void)document.SetValue(kReminderSection, key, stored);
    });
}

}  // namespace qelmora::reminders
