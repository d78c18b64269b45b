#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qelmora::reminders {

// Decoded INI text (UTF-8), read the way the Windows profile functions read an INI file:
// lines end in CRLF, LF or a CR alone; blanks (spaces, tabs, CR) at the start and end of a line and around the
// first '=' are not part of the key or the value; section and key names match without regard to
// ASCII case; the first occurrence of a key wins; a value enclosed in a matching pair of double
// or single quotes reads without them.
//
// The text is kept line by line, so an edit rewrites only the lines it touches: comments, other
// sections, lines of unknown form and each line's own line ending stay as they were.
class IniDocument {
public:
    struct Line {
        std::string text;    // without its line ending
        std::string ending;  // "\r\n", "\n", "\r", or "" for a last line without one
        // The number (from 0) of the source line this line still holds unchanged; none for a line
        // an edit wrote. Lets the file's writer keep the original bytes of untouched lines.
        std::optional<std::size_t> origin;
    };

    // A document of lines already split (and decoded) by the caller; each keeps its number.
    [[nodiscard]] static IniDocument FromLines(std::vector<Line> lines);

    // A leading U+FEFF is kept aside and written back. Lines added by edits end in the first line
    // ending found in the text, CRLF when it has none.
    [[nodiscard]] static IniDocument Parse(std::string_view text);
    [[nodiscard]] std::string Serialize() const;

    [[nodiscard]] std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // The keys of a section with the value each reads as, in file order; a key that occurs again
    // later is listed once.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

    // Replaces the value of the key's first occurrence, or adds the key at the end of the section's
    // entries, or adds the section at the end of the text. A value that blanks or quotes at its
    // ends would change on reading is written inside double quotes, so that it reads back exactly.
    // False, and nothing changed, when the key fails IsStorableKey or the value holds a CR or LF.
    [[nodiscard]] bool SetValue(std::string_view section, std::string_view key, std::string_view value);

    // Removes every occurrence of the key from the section, so that no later duplicate can
    // surface; false when there was none.
    bool RemoveKey(std::string_view section, std::string_view key);

    // Whether a key written by SetValue reads back as the same key: not empty, no line break, no
    // '=', no blanks at its ends, not starting with '[' or ';'.
    [[nodiscard]] static bool IsStorableKey(std::string_view key);

    [[nodiscard]] const std::vector<Line>& Lines() const { return lines_; }

    // The key with ASCII letters in lower case: two keys match when their folded forms are equal.
    [[nodiscard]] static std::string FoldedKey(std::string_view key);

    // A line's text and ending, split as Parse splits them: the first "\r\n", "\n" or "\r"
    // ends a line. The pieces view the given text.
    struct SplitLine {
        std::string_view text;
        std::string_view ending;
    };
    [[nodiscard]] static std::vector<SplitLine> SplitIntoLines(std::string_view text);

private:

    struct Entry {
        std::size_t line;
        std::string key;
        std::string value;
    };

    [[nodiscard]] std::vector<Entry> EntriesOfSection(std::string_view section) const;
    [[nodiscard]] std::optional<std::size_t> FirstHeaderOf(std::string_view section) const;
    [[nodiscard]] std::size_t InsertionPointAfterHeader(std::size_t header) const;
    void InsertLine(std::size_t position, std::string text);

    std::string bom_;  // a leading U+FEFF, written back as it was found
    std::vector<Line> lines_;
    std::string newLineEnding_ = "\r\n";
};

}  // namespace qelmora::reminders
