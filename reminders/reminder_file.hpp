#pragma once

#include <filesystem>

#include "reminders/file_encoding.hpp"
#include "reminders/ini_document.hpp"

// Reading and writing the reminder file as a whole. A write never leaves a partly written file:
// the new text goes into a temporary file in the same folder, which then replaces the old file in
// one rename, so a crash or power loss leaves either the old file or the new one.
namespace qelmora::reminders {

struct ReminderFile {
    IniDocument document;
    FileEncoding encoding = FileEncoding::Gb18030;  // a missing file is created as GB18030
};

// A missing file reads as an empty one. Throws ReminderStoreError "Unable to read <path>" when
// the file exists but cannot be read or decoded.
[[nodiscard]] ReminderFile LoadReminderFile(const std::filesystem::path& path);

// Throws ReminderStoreError "Unable to write to <path>"; the file on disk is then unchanged.
void SaveReminderFile(const std::filesystem::path& path, const ReminderFile& file);

// The path as the user should read it in a message.
[[nodiscard]] std::string DisplayPath(const std::filesystem::path& path);

}  // namespace qelmora::reminders
