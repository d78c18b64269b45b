#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "reminders/gb18030.hpp"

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

// One line of the file: its bytes as they stand, and the UTF-8 text they hold when they decode.
struct DecodedLine {
    std::string bytes;   // without the line ending
    std::string ending;  // "\r\n", "\n", "\r", or "" for a last line without one
    std::optional<std::string> text;
    // For a line that does not decode: the text of its bytes before the first '=', when those
    // decode (a key whose value is damaged). No multi-byte character uses the byte of '='.
    std::optional<std::string> textBeforeEquals;
};

struct DecodedLines {
    std::string byteOrderMark;  // the bytes of a leading byte order mark, kept aside
    FileEncoding encoding = FileEncoding::Gb18030;
    std::vector<DecodedLine> lines;
};

// The file line by line: a line that is no text of the file's encoding is kept as bytes without
// a text, and the others read regardless. Neither GB18030 nor UTF-8 uses the bytes of CR or LF
// inside a character, so the lines are found before decoding. Only a file that cannot be read
// at all (UTF-16) gives the reason instead.
[[nodiscard]] std::variant<DecodedLines, std::string> DecodeReminderLines(std::string_view bytes);

// The file's bytes of the text, or why it has none: the text is not valid UTF-8, or holds a
// character without a GB18030 form.
[[nodiscard]] TextConversion EncodeReminderFile(std::string_view text, FileEncoding encoding);

}  // namespace qelmora::reminders
