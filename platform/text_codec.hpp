#pragma once

#include <optional>
#include <string>
#include <string_view>

// The reminder file is GB18030 text (a superset of GBK: every GBK file reads the same, and every
// character has a GB18030 form). Inside the program all text is UTF-8.
namespace qelmora::platform {

// std::nullopt when the bytes are not valid GB18030.
[[nodiscard]] std::optional<std::string> Gb18030ToUtf8(std::string_view bytes);

// std::nullopt when the text is not valid UTF-8.
[[nodiscard]] std::optional<std::string> Utf8ToGb18030(std::string_view text);

}  // namespace qelmora::platform
