#include "reminders/reminder_value.hpp"

#include "reminders/utf8_text.hpp"

namespace qelmora::reminders {
namespace {

constexpr std::size_t kHourCodeChars = 2;
constexpr std::size_t kSeparatorChars = 1;

// Byte offset just past the first `count` characters of the text, or its size.
std::size_t OffsetAfterChars(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < count && offset < text.size(); ++i) {
        offset += Utf8CharLengthAt(text, offset);
    }
    return offset;
}

}  // namespace

ReminderParts SplitReminder(std::string_view value) {
    const std::size_t codeEnd = OffsetAfterChars(value, kHourCodeChars);
    const std::size_t noteStart = OffsetAfterChars(value, kHourCodeChars + kSeparatorChars);
    return ReminderParts{std::string(value.substr(0, codeEnd)), std::string(value.substr(noteStart))};
}

}  // namespace qelmora::reminders
