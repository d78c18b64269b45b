#pragma once

#include <string>
#include <string_view>

// A stored reminder value: a two-character hour code, one separating character (a comma when
// written by the editor) and the note.
namespace qelmora::reminders {

// The only text that marks the absence of a reminder, also when typed into the file by hand.
inline constexpr std::string_view kNoReminder = "无提醒";

struct ReminderParts {
    std::string hourCode;  // kept as text, so that a code none of the known ones survives a load
    std::string note;
};

// Counts characters, not bytes, so a value typed by hand with Chinese characters at its start
// is never cut inside a character. The third character is skipped whatever it is; a value of
// fewer than four characters gives an empty note.
[[nodiscard]] ReminderParts SplitReminder(std::string_view value);

}  // namespace qelmora::reminders
