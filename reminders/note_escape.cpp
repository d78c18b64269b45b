#include "reminders/note_escape.hpp"

#include "reminders/utf8_text.hpp"

namespace qelmora::reminders {
namespace {

constexpr std::size_t kLeadChars = 3;  // the hour code's two characters and the separator

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The byte length of the value's hour code and separator, which the marker follows; 0 when the
// value is shorter or they hold a backslash or line break.
std::size_t LeadLength(std::string_view value) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < kLeadChars; ++i) {
        if (offset >= value.size()) return 0;
        offset += Utf8CharLengthAt(value, offset);
    }
    const std::string_view lead = value.substr(0, offset);
    return lead.find_first_of("\\\r\n") == std::string_view::npos ? offset : 0;
}

// The form an earlier Linux version wrote: every backslash starts a pair, a line break among them.
bool IsUnmarkedEscapedForm(std::string_view stored) {
    bool holdsLineBreak = false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] != '\\') continue;
        const char next = i + 1 < stored.size() ? stored[i + 1] : '\0';
        if (next != '\\' && next != 'n' && next != 'r') return false;
        holdsLineBreak = holdsLineBreak || next != '\\';
        ++i;
    }
    return holdsLineBreak;
}

}  // namespace

std::string DecodeStoredValue(std::string_view stored) {
    const std::size_t lead = LeadLength(stored);
    if (stored.substr(lead).starts_with(kEscapedValueMarker)) {
        return std::string(stored.substr(0, lead)) + UnescapeLineBreaks(stored.substr(lead + kEscapedValueMarker.size()));
    }
    if (IsUnmarkedEscapedForm(stored)) return UnescapeLineBreaks(stored);
    return std::string(stored);
}

std::string EncodeStoredValue(std::string_view value) {
    if (!HasLineBreak(value) && DecodeStoredValue(value) == value) return std::string(value);
    const std::size_t lead = LeadLength(value);
    return std::string(value.substr(0, lead)) + std::string(kEscapedValueMarker) + EscapeLineBreaks(value.substr(lead));
}

std::string EscapeLineBreaks(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c; break;
        }
    }
    return escaped;
}

std::string UnescapeLineBreaks(std::string_view text) {
    std::string unescaped;
    unescaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == '\\' || next == 'n' || next == 'r')) {
            unescaped += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else {
            unescaped += text[i];
        }
    }
    return unescaped;
}

}  // namespace qelmora::reminders
