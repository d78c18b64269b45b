#include "reminders/ini_document.hpp"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

namespace qelmora::reminders {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// What the profile functions trim: white space other than the line feed that ends a line, so a
// stray CR before the end of a file without a final line break is trimmed too.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The blanks around an INI line's names and values: ASCII ones only, as no GBK byte is one.
std::string_view TrimAsciiBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = AsciiLower(c);
    return lower;
}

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
    const std::string_view trimmed = TrimAsciiBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const std::size_t close = trimmed.rfind(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    return TrimAsciiBlanks(trimmed.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// Key and value of an entry line; comments, blank lines, headers and lines without '=' are none.
std::optional<KeyValue> KeyValueOf(std::string_view line) {
    const std::string_view trimmed = TrimAsciiBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';' || SectionNameOf(trimmed)) return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = TrimAsciiBlanks(trimmed.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyValue{key, StripEnclosingQuotes(TrimAsciiBlanks(trimmed.substr(equals + 1)))};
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

std::vector<IniDocument::SplitLine> IniDocument::SplitIntoLines(std::string_view text) {
    std::vector<SplitLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t brk = text.find_first_of("\r\n", start);
        if (brk == std::string_view::npos) {
            lines.push_back(SplitLine{text.substr(start), {}});
            break;
        }
        const std::size_t endingLength = (text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1;
        lines.push_back(SplitLine{text.substr(start, brk - start), text.substr(brk, endingLength)});
        start = brk + endingLength;
    }
    return lines;
}

IniDocument IniDocument::FromLines(std::vector<Line> lines) {
    IniDocument document;
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].origin = i;
    const auto withEnding = std::find_if(lines.begin(), lines.end(), [](const Line& line) { return !line.ending.empty(); });
    if (withEnding != lines.end()) document.newLineEnding_ = withEnding->ending;
    document.lines_ = std::move(lines);
    return document;
}

IniDocument IniDocument::Parse(std::string_view text) {
    std::string bom;
    if (text.starts_with(kUtf8Bom)) {
        bom = kUtf8Bom;
        text.remove_prefix(kUtf8Bom.size());
    }
    std::vector<Line> lines;
    for (const SplitLine& line : SplitIntoLines(text)) {
        lines.push_back(Line{std::string(line.text), std::string(line.ending), std::nullopt});
    }
    IniDocument document = FromLines(std::move(lines));
    document.bom_ = std::move(bom);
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
    std::vector<Entry> entries = EntriesOfSection(section);
    std::unordered_set<std::string> seen;
    seen.reserve(entries.size());
    result.reserve(entries.size());
    for (Entry& entry : entries) {
        if (seen.insert(AsciiLowerCase(entry.key)).second) result.emplace_back(std::move(entry.key), std::move(entry.value));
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
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), Line{std::move(text), newLineEnding_, std::nullopt});
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsStorableKey(key) || HasLineBreak(value)) return false;
    for (const Entry& entry : EntriesOfSection(section)) {
        if (EqualsIgnoringAsciiCase(entry.key, key)) {
            Line& line = lines_[entry.line];
            const std::string text = EntryLine(entry.key, value);  // the key keeps its spelling
            if (line.text != text) {
                line.text = text;
                line.origin.reset();
            }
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

std::string IniDocument::FoldedKey(std::string_view key) { return AsciiLowerCase(key); }

bool IniDocument::IsStorableKey(std::string_view key) {
    if (key.empty() || TrimAsciiBlanks(key).size() != key.size()) return false;
    if (key.front() == '[' || key.front() == ';') return false;
    return key.find('=') == std::string_view::npos && !HasLineBreak(key);
}

}  // namespace qelmora::reminders
