#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.hpp"
#include "reminders/file_encoding.hpp"
#include "reminders/ini_document.hpp"

// Reading and writing the reminder file. The file is read line by line: a line that does not
// decode hides only itself and is written back byte for byte. A write re-encodes only the lines
// an edit changed, and never leaves a partly written file: the new bytes go into a temporary
// file in the same folder, which then replaces the old file in one rename.
namespace qelmora::reminders {

// Far above any real store (a full year of long notes is a few hundred KB), low enough that a
// wrong file, such as a device, never fills the memory.
inline constexpr std::size_t kMaxReminderFileBytes = 16 * 1024 * 1024;

// The value a key reads as when the bytes of its value do not decode. Never the text of a decoded
// file, which is always valid UTF-8; readers take such a key as holding no reminder.
inline constexpr std::string_view kUndecodableValue = "\xFF";

struct ReminderFile {
    // A line that does not decode stands as a line that means nothing, or, when the part before
    // its '=' decodes, as an entry of that key with kUndecodableValue: that key then reads as
    // holding nothing, as another program would read its first occurrence, and an edit of the
    // key replaces or removes the line.
    IniDocument document;
    FileEncoding encoding = FileEncoding::Gb18030;  // a missing file is created as GB18030
    std::string byteOrderMark;                      // bytes, written back as found
    std::vector<std::string> originalLines;         // each source line's bytes, without its ending
    std::vector<std::size_t> undecodableLines;      // numbers from 1 of the lines that do not decode
    platform::FileIdentity identity;                // of the file as read; exists false when missing
};

// A missing file reads as an empty one. Throws ReminderStoreError "Unable to read <path>" when
// the file exists but cannot be read at all: a folder, pipe or device, a file above
// kMaxReminderFileBytes, UTF-16 text, or a failing read.
[[nodiscard]] ReminderFile LoadReminderFile(const std::filesystem::path& path);

// The bytes a file holds: untouched lines as they were read, edited ones encoded afresh; or why
// an edited line cannot be encoded (see EncodeReminderFile).
[[nodiscard]] TextConversion EncodeReminderFileBytes(const ReminderFile& file);

// Throws ReminderStoreError "Unable to write to <path>"; the file on disk is then unchanged.
void SaveReminderFile(const std::filesystem::path& path, const ReminderFile& file);

// The path as the user should read it in a message.
[[nodiscard]] std::string DisplayPath(const std::filesystem::path& path);

}  // namespace qelmora::reminders
