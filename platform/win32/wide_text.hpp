#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between a Windows code page and UTF-16, the text form of the wide Win32 calls.
// Both refuse input that is not valid in its encoding instead of replacing characters.
namespace qelmora::platform::win32 {

[[nodiscard]] std::optional<std::wstring> DecodeCodePage(unsigned codePage, std::string_view bytes);

[[nodiscard]] std::optional<std::string> EncodeCodePage(unsigned codePage, std::wstring_view text);

// The program holds its texts in UTF-8, as the core gives them; the wide Win32 calls take UTF-16.
// A text that is not valid (a lone surrogate typed into an edit) comes through empty rather than
// altered.
[[nodiscard]] std::wstring Wide(std::string_view utf8);
[[nodiscard]] std::string Narrow(std::wstring_view utf16);

// Line feeds as a multi-line edit control shows them: carriage return and line feed.
[[nodiscard]] std::wstring WithCrLf(std::wstring_view text);

}  // namespace qelmora::platform::win32
