/*
 * Turns the two typed texts into a month to show, or refuses them. Each text is trimmed of blanks,
 * read as a number and checked against the range; the trimmed text, not the number, becomes the
 * caption.
 */
#include "calendarview/query_parser.hpp"

#include <algorithm>
#include <array>

#include "engine/calendar_range.hpp"

namespace qelmora {
namespace {

// Kept as strings because the ideographic space takes several bytes in UTF-8; trimming must remove
// it whole.
constexpr std::array<std::string_view, 3> kBlanks{" ", "\t", "\u3000"};

bool StartsWithBlank(std::string_view text) {
    for (std::string_view blank : kBlanks) {
        if (text.starts_with(blank)) return true;
    }
    return false;
}

bool EndsWithBlank(std::string_view text) {
    for (std::string_view blank : kBlanks) {
        if (text.ends_with(blank)) return true;
    }
    return false;
}

// Blanks a user may type around a number, the full-width space of Chinese input included.
std::string_view TrimTypedBlanks(std::string_view text) {
    // One inner pass tries each blank once in a fixed order, so mixed runs need the outer loop:
    // for "\t " the first pass drops the tab and the second the space. An empty text ends it.
    while (StartsWithBlank(text)) {
        for (std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
        }
    }
    while (EndsWithBlank(text)) {
        for (std::string_view blank : kBlanks) {
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return text;
}

// Decimal digits only; values far beyond any valid year stop counting, they are refused anyway.
std::optional<int> DecimalNumber(std::string_view digits) {
    constexpr int kTooLarge = 100000;
    if (digits.empty()) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // The cap keeps a long digit string from overflowing int: the largest intermediate is
        // 100000 * 10 + 9. Scanning still goes on, so a later letter is refused too.
        value = std::min(value * 10 + (c - '0'), kTooLarge);
    }
    return value;
}

}  // namespace

std::optional<ShownMonth> ParseQuery(std::string_view yearText, std::string_view monthText) {
    const std::string_view yearDigits = TrimTypedBlanks(yearText);
    const std::string_view monthDigits = TrimTypedBlanks(monthText);
    const std::optional<int> year = DecimalNumber(yearDigits);
    const std::optional<int> month = DecimalNumber(monthDigits);
    if (!year || !month || !IsYearInRange(*year) || !IsMonthInRange(*month)) return std::nullopt;
    // The captions are copied into strings because the views point into the caller's texts.
    return ShownMonth{*year, *month, std::string(yearDigits), std::string(monthDigits)};
}

std::string BadQueryMessageText() {
    std::string text(kBadQueryMessage);
    return text.append("\n").append(kQueryRangeLine);
}

}  // namespace qelmora
