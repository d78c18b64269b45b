#pragma once

#include <string>
#include <string_view>

// A reminder value is one line of the INI file, while a note may hold line breaks. In the file a
// backslash is written "\\", a line feed "\n" and a carriage return "\r"; every other character
// stands for itself. Reading turns those three pairs back and keeps a backslash before any other
// character (or at the end) as it is, so that a note written before this rule, such as a folder
// path, reads as it was typed.
namespace qelmora::reminders {

[[nodiscard]] std::string EscapeLineBreaks(std::string_view text);
[[nodiscard]] std::string UnescapeLineBreaks(std::string_view text);

}  // namespace qelmora::reminders
