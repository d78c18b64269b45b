#pragma once

#include <cstddef>
#include <string_view>

// Small UTF-8 helpers for the reminder texts, which are UTF-8 inside the program.
namespace qelmora::reminders {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
[[nodiscard]] bool IsValidUtf8(std::string_view text);

// Byte length of the character that starts at text[offset]; 1 for a byte that cannot start a
// character, and never more than what is left of the text.
[[nodiscard]] std::size_t Utf8CharLengthAt(std::string_view text, std::size_t offset);

}  // namespace qelmora::reminders
