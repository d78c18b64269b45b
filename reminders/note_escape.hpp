#pragma once

#include <string>
#include <string_view>

// A reminder value is one line of the INI file, while a note may hold line breaks.
//
// A value is written as it is whenever it reads back unchanged so: this is how earlier Windows
// versions wrote every value, backslashes included, and how those values still read. Only a value
// that holds a line break (or would otherwise read back differently) is written escaped, and
// then carries kEscapedValueMarker just after its first three characters (hour code and
// separator), or at its very start when those hold a backslash or line break. After the marker
// a backslash is written "\\", a line feed "\n" and a carriage return "\r".
//
// Values written by an earlier Linux version escaped without the marker; such a value, in which
// every backslash starts one of the three pairs and at least one pair is a line break, still
// reads with its line breaks.
namespace qelmora::reminders {

inline constexpr std::string_view kEscapedValueMarker = "\\~";

// The value as the file holds it, and back.
[[nodiscard]] std::string EncodeStoredValue(std::string_view value);
[[nodiscard]] std::string DecodeStoredValue(std::string_view stored);

// The escapes alone: backslash, line feed and carriage return as pairs. Reading keeps a
// backslash before any other character (or at the end) as it is.
[[nodiscard]] std::string EscapeLineBreaks(std::string_view text);
[[nodiscard]] std::string UnescapeLineBreaks(std::string_view text);

}  // namespace qelmora::reminders
