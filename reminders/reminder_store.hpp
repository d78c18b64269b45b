#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reminders/ini_document.hpp"
#include "reminders/reminder_keys.hpp"

// The reminders in section "提醒信息" of UserInfo.ini. Every operation reads the file afresh (and
// a change writes it whole, atomically), so edits made by other means are seen by the next call.
//
// Values are handed in and out as the program holds them: UTF-8, with any line breaks of the
// note. In the file a value is one line, its line breaks escaped (see note_escape.hpp).
//
// Writing operations throw ReminderStoreError ("Unable to write to <path>") and then have changed
// nothing; the file is never rewritten when it could not be read or decoded, so nothing in it is
// lost.
namespace qelmora::reminders {

inline constexpr std::string_view kReminderSection = "提醒信息";

struct StoredReminder {
    std::string key;
    std::string value;
};

class ReminderStore {
public:
    explicit ReminderStore(std::filesystem::path file);

    [[nodiscard]] const std::filesystem::path& FilePath() const { return file_; }

    // The value under the key, or "无提醒" when there is none, also when the file is missing,
    // unreadable or not text: the periodic checks must go on regardless.
    [[nodiscard]] std::string ReadReminder(std::string_view key) const;

    // As ReadReminder, but a file that exists and cannot be read throws ReminderStoreError
    // ("Unable to read <path>"), for callers that can tell the user.
    [[nodiscard]] std::string ReadReminderOrThrow(std::string_view key) const;

    // Stores the value under the key, replacing an earlier one; creates file and section.
    void WriteReminder(std::string_view key, std::string_view value);

    // Removes the key; a key that is not there changes nothing and writes nothing.
    void DeleteReminder(std::string_view key);

    // The editor's save as one step: removes both keys of the date and stores the value under the
    // key, in a single write, so that a failure or crash cannot leave the date without its old
    // reminder and without the new one.
    void SaveDateReminder(const DateReminderKeys& date, std::string_view key, std::string_view value);

    // Every reminder of the section in file order, first occurrence of each key. Throws
    // ReminderStoreError ("Unable to read <path>") when the file exists but cannot be read.
    [[nodiscard]] std::vector<StoredReminder> ListReminders() const;

private:
    // Loads, applies the edit and writes the file when the edit changed its text.
    void Edit(const std::function<void(IniDocument&)>& edit);
    void RequireStorableKey(std::string_view key) const;

    std::filesystem::path file_;
};

}  // namespace qelmora::reminders
