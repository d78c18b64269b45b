#pragma once

#include <string>
#include <string_view>

// The program holds its texts in UTF-8, as the core gives them; the Win32 calls take UTF-16.
namespace qelmora::win32ui {

[[nodiscard]] std::wstring Wide(std::string_view utf8);
[[nodiscard]] std::string Narrow(std::wstring_view utf16);

// Line feeds as a multi-line edit control shows them: carriage return and line feed.
[[nodiscard]] std::wstring WithCrLf(std::wstring_view text);

}  // namespace qelmora::win32ui
