#include "cli/arguments.hpp"

#include <algorithm>
#include <charconv>

#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"

namespace qelmora::cli {
namespace {

std::optional<int> ParseDigits(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::optional<int> ParseYear(std::string_view text) {
    const auto year = ParseDigits(text, 4);
    if (!year || !IsYearInRange(*year)) return std::nullopt;
    return year;
}

std::optional<int> ParseMonth(std::string_view text) {
    const auto month = ParseDigits(text, 2);
    if (!month || !IsMonthInRange(*month)) return std::nullopt;
    return month;
}

std::optional<Date> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = ParseYear(text.substr(0, 4));
    const auto month = ParseMonth(text.substr(5, 2));
    const auto day = ParseDigits(text.substr(8, 2), 2);
    if (!year || !month || !day) return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return Date{*year, *month, *day};
}

}  // namespace qelmora::cli
