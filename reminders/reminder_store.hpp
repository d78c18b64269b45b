#pragma once

#include <filesystem>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reminders/ini_document.hpp"
#include "reminders/reminder_keys.hpp"

// The reminders in section "提醒信息" of UserInfo.ini. Every operation looks at the file afresh:
// a read reads it again only when its size, modification time or identity changed since the last
// read, so edits made by other means are seen by the next call, and an unchanged file costs one
// look and a table lookup. A change rewrites only the lines it touches and replaces the file
// atomically.
//
// Values are handed in and out as the program holds them: UTF-8, with any line breaks of the
// note. In the file a value is one line (see note_escape.hpp).
//
// A line that does not decode hides only itself: every other line reads, and the line is written
// back byte for byte. Writing operations throw ReminderStoreError ("Unable to write to <path>")
// and then have changed nothing; a file that cannot be read at all (a folder, pipe or device, a
// file far too large, UTF-16 text) is never rewritten.
namespace qelmora::reminders {

inline constexpr std::string_view kReminderSection = "提醒信息";

struct StoredReminder {
    std::string key;
    std::string value;
};

// What of the file could not be read, for telling the user once.
struct StoreReadReport {
    std::optional<std::string> fileProblem;     // why the file cannot be read at all
    std::vector<std::size_t> undecodableLines;  // numbers from 1 of lines that are no text
};

class ReminderStore {
public:
    explicit ReminderStore(std::filesystem::path file);

    [[nodiscard]] const std::filesystem::path& FilePath() const { return file_; }

    // The value under the key, or "无提醒" when there is none, also when the file is missing or
    // cannot be read, or the key's line is no text: the periodic checks must go on regardless.
    [[nodiscard]] std::string ReadReminder(std::string_view key) const;

    // As ReadReminder, but a file that exists and cannot be read at all throws ReminderStoreError
    // ("Unable to read <path>"), for callers that can tell the user. Lines that are no text are
    // passed over, as CheckReadable reports them.
    [[nodiscard]] std::string ReadReminderOrThrow(std::string_view key) const;

    // Stores the value under the key, replacing an earlier one; creates file and section.
    void WriteReminder(std::string_view key, std::string_view value);

    // Removes the key; a key that is not there changes nothing and writes nothing.
    void DeleteReminder(std::string_view key);

    // The editor's save as one step: removes both keys of the date and stores the value under the
    // key, in a single write, so that a failure or crash cannot leave the date without its old
    // reminder and without the new one.
    void SaveDateReminder(const DateReminderKeys& date, std::string_view key, std::string_view value);

    // Every reminder of the section in file order, first occurrence of each key, values of "无提醒"
    // included. Throws ReminderStoreError ("Unable to read <path>") when the file exists but
    // cannot be read at all.
    [[nodiscard]] std::vector<StoredReminder> ListReminders() const;

    // As ListReminders, but none when the file cannot be read, for views that go on regardless
    // (the grid's marks, the month's list): the editor says why when it is opened.
    [[nodiscard]] std::vector<StoredReminder> ListRemindersOrNone() const;

    // A number that changes whenever the file was read again because it changed (or this store
    // changed it): whoever shows the reminders redraws only when it changed.
    [[nodiscard]] std::uint64_t Revision() const;

    // What of the file cannot be read now; clean for a missing file.
    [[nodiscard]] StoreReadReport CheckReadable() const;

private:
    struct Snapshot;

    // The file as last read, read again when it changed. Throws as ReadReminderOrThrow.
    [[nodiscard]] const Snapshot& Current() const;
    // Loads, applies the edit and writes the file when the edit changed its lines.
    void Edit(const std::function<void(IniDocument&)>& edit);
    void RequireStorableKey(std::string_view key) const;

    std::filesystem::path file_;
    struct Cache {
        std::shared_ptr<const Snapshot> snapshot;
        std::uint64_t reads = 0;
    };
    // Shared by copies of the store: they stand for the same file.
    std::shared_ptr<Cache> cache_;
};

}  // namespace qelmora::reminders
