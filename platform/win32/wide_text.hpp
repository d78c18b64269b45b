#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between a Windows code page and UTF-16, the text form of the wide Win32 calls.
// Both refuse input that is not valid in its encoding instead of replacing characters.
namespace qelmora::platform::win32 {

[[nodiscard]] std::optional<std::wstring> DecodeCodePage(unsigned codePage, std::string_view bytes);

[[nodiscard]] std::optional<std::string> EncodeCodePage(unsigned codePage, std::wstring_view text);

}  // namespace qelmora::platform::win32
