#include "reminders/note_escape.hpp"

namespace qelmora::reminders {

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
