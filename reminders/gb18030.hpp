#pragma once

#include <optional>
#include <string>
#include <string_view>

// GB18030, the reminder file's encoding, and the program's UTF-8, converted in our own code over
// built-in tables (gb18030_tables.hpp), so that the same text gives the same file bytes on every
// system, whatever code pages the system has. GB18030 is a superset of GBK: every GBK text reads
// the same. Every Unicode character has a form but 24 private-use ones whose two-byte codes now
// stand for standard characters (U+E78D..U+E796 and fourteen from U+E816 to U+E864).
namespace qelmora::reminders {

// Text converted from one encoding into the other, or why it cannot be.
struct TextConversion {
    std::optional<std::string> text;
    std::string problem;  // when there is no text: what in the input stopped the conversion
};

// GB18030 bytes to UTF-8. Refuses bytes that are no GB18030 character, naming where they stand.
[[nodiscard]] TextConversion DecodeGb18030(std::string_view bytes);

// UTF-8 to GB18030 bytes. Refuses text that is not valid UTF-8 and a character without a form.
[[nodiscard]] TextConversion EncodeGb18030(std::string_view text);

// The same, for callers that need no reason.
[[nodiscard]] std::optional<std::string> Gb18030ToUtf8(std::string_view bytes);
[[nodiscard]] std::optional<std::string> Utf8ToGb18030(std::string_view text);

}  // namespace qelmora::reminders
