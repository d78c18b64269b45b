#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The reminder file's bytes and the UTF-8 text they hold. The file is GB18030, a superset of the
// GBK files written on Chinese Windows, unless it starts with a UTF-8 byte order mark: a text
// editor saved it as UTF-8 then, and it stays UTF-8 when edited.
namespace qelmora::reminders {

enum class FileEncoding { Gb18030, Utf8 };

struct DecodedFile {
    std::string text;  // UTF-8; a byte order mark stays at its start
    FileEncoding encoding = FileEncoding::Gb18030;
};

// The decoded text, or why the bytes are no text of the file's encoding.
[[nodiscard]] std::variant<DecodedFile, std::string> DecodeReminderFile(std::string_view bytes);

// std::nullopt when the text is not valid UTF-8.
[[nodiscard]] std::optional<std::string> EncodeReminderFile(std::string_view text, FileEncoding encoding);

}  // namespace qelmora::reminders
