#include "reminders/ini_document.hpp"

#include <algorithm>
#include <initializer_list>

namespace qelmora::reminders {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// What the profile functions trim: white space other than the line feed that ends a line, so a
// stray CR before the end of a file without a final line break is trimmed too.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool IsEnclosedInQuotes(std::string_view value) {
    return value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
}

std::string_view StripEnclosingQuotes(std::string_view value) {
    return IsEnclosedInQuotes(value) ? value.substr(1, value.size() - 2) : value;
}

// The section name of a header line, or nothing when the line is no header. The name runs to the
// last ']' of the line.
std::optional<std::string_view> SectionNameOf(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const std::size_t close = trimmed.rfind(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    return TrimBlanks(trimmed.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// Key and value of an entry line; comments, blank lines, headers and lines without '=' are none.
std::optional<KeyValue> KeyValueOf(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';' || SectionNameOf(trimmed)) return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = TrimBlanks(trimmed.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyValue{key, StripEnclosingQuotes(TrimBlanks(trimmed.substr(equals + 1)))};
}

// Texts are joined by appending: GCC 12 warns falsely (-Wrestrict) about some chains of operator+.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

// A value is written bare unless reading would take something off it.
std::string FormatValue(std::string_view value) {
    const bool changesOnReading = !value.empty() &&
                                  (IsBlank(value.front()) || IsBlank(value.back()) || IsEnclosedInQuotes(value));
    if (changesOnReading) return Joined({"\"", value, "\""});
    return std::string(value);
}

std::string EntryLine(std::string_view key, std::string_view value) {
    return Joined({key, "=", FormatValue(value)});
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    if (text.starts_with(kUtf8Bom)) {
        document.bom_ = kUtf8Bom;
        text.remove_prefix(kUtf8Bom.size());
    }
    bool endingChosen = false;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view body = text.substr(0, newline);
        std::string ending;
        if (newline != std::string_view::npos) {
            const bool crlf = !body.empty() && body.back() == '\r';
            if (crlf) body.remove_suffix(1);
            ending = crlf ? "\r\n" : "\n";
            if (!endingChosen) {
                document.newLineEnding_ = ending;
                endingChosen = true;
            }
            text.remove_prefix(newline + 1);
        } else {
            text = {};
        }
        document.lines_.push_back(Line{std::string(body), std::move(ending)});
    }
    return document;
}

std::string IniDocument::Serialize() const {
    std::string text = bom_;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

std::vector<IniDocument::Entry> IniDocument::EntriesOfSection(std::string_view section) const {
    std::vector<Entry> entries;
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = SectionNameOf(lines_[i].text)) {
            inSection = EqualsIgnoringAsciiCase(*name, section);
            continue;
        }
        if (!inSection) continue;
        if (const auto entry = KeyValueOf(lines_[i].text)) {
            entries.push_back(Entry{i, std::string(entry->key), std::string(entry->value)});
        }
    }
    return entries;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    for (const Entry& entry : EntriesOfSection(section)) {
        if (EqualsIgnoringAsciiCase(entry.key, key)) return entry.value;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> result;
    for (const Entry& entry : EntriesOfSection(section)) {
        const bool seen = std::any_of(result.begin(), result.end(), [&](const auto& listed) {
            return EqualsIgnoringAsciiCase(listed.first, entry.key);
        });
        if (!seen) result.emplace_back(entry.key, entry.value);
    }
    return result;
}

std::optional<std::size_t> IniDocument::FirstHeaderOf(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionNameOf(lines_[i].text);
        if (name && EqualsIgnoringAsciiCase(*name, section)) return i;
    }
    return std::nullopt;
}

// Just after the last entry of the section that starts at the header, so that comments and blank
// lines that lead into the next section stay with it.
std::size_t IniDocument::InsertionPointAfterHeader(std::size_t header) const {
    std::size_t position = header + 1;
    for (std::size_t i = header + 1; i < lines_.size() && !SectionNameOf(lines_[i].text); ++i) {
        if (KeyValueOf(lines_[i].text)) position = i + 1;
    }
    return position;
}

void IniDocument::InsertLine(std::size_t position, std::string text) {
    if (position > 0 && lines_[position - 1].ending.empty()) {
        lines_[position - 1].ending = newLineEnding_;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), Line{std::move(text), newLineEnding_});
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsStorableKey(key) || HasLineBreak(value)) return false;
    for (const Entry& entry : EntriesOfSection(section)) {
        if (EqualsIgnoringAsciiCase(entry.key, key)) {
            lines_[entry.line].text = EntryLine(entry.key, value);  // the key keeps its spelling
            return true;
        }
    }
    if (const auto header = FirstHeaderOf(section)) {
        InsertLine(InsertionPointAfterHeader(*header), EntryLine(key, value));
        return true;
    }
    InsertLine(lines_.size(), Joined({"[", section, "]"}));
    InsertLine(lines_.size(), EntryLine(key, value));
    return true;
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
    const std::vector<Entry> entries = EntriesOfSection(section);
    bool removed = false;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (EqualsIgnoringAsciiCase(entry->key, key)) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(entry->line));
            removed = true;
        }
    }
    return removed;
}

bool IniDocument::IsStorableKey(std::string_view key) {
    if (key.empty() || TrimBlanks(key).size() != key.size()) return false;
    if (key.front() == '[' || key.front() == ';') return false;
    return key.find('=') == std::string_view::npos && !HasLineBreak(key);
}

}  // namespace qelmora::reminders
