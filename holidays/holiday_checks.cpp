#include "holidays/holiday_checks.hpp"

#include <cstdio>

#include "engine/gregorian.hpp"

namespace qelmora::holidays {
namespace {

constexpr std::size_t kMaxNameCharacters = 12;

// One character of UTF-8 text; length 0 when no valid character starts there.
struct Utf8Character {
    std::size_t length = 0;
    char32_t value = 0;
};

Utf8Character DecodeAt(std::string_view text, std::size_t offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80) return {1, lead};
    Utf8Character character;
    if ((lead & 0xE0) == 0xC0) character = {2, static_cast<char32_t>(lead & 0x1F)};
    else if ((lead & 0xF0) == 0xE0) character = {3, static_cast<char32_t>(lead & 0x0F)};
    else if ((lead & 0xF8) == 0xF0) character = {4, static_cast<char32_t>(lead & 0x07)};
    else return {};
    if (offset + character.length > text.size()) return {};
    for (std::size_t i = 1; i < character.length; ++i) {
        if ((byte(offset + i) & 0xC0) != 0x80) return {};
        character.value = (character.value << 6) | (byte(offset + i) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const char32_t value = character.value;
    if (value < kSmallest[character.length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return character;
}

// Blanks (wide and invisible ones too) and control characters are no part of a name.
bool IsBlankOrControl(char32_t value) {
    return value <= 0x20 || (value >= 0x7F && value < 0xA0) || value == 0x3000 || value == 0xFEFF ||
           (value >= 0x2000 && value <= 0x200F);
}

}  // namespace

std::optional<std::string> NameProblem(std::string_view name) {
    if (name.empty()) return std::string("名称为空");
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < name.size(); ++characters) {
        const Utf8Character character = DecodeAt(name, offset);
        if (character.length == 0 || IsBlankOrControl(character.value)) {
            return std::string("名称含有空白、控制字符或不是 UTF-8 文本");
        }
        offset += character.length;
    }
    if (characters > kMaxNameCharacters) return "名称过长（最多 " + std::to_string(kMaxNameCharacters) + " 个字）";
    return std::nullopt;
}

bool IsUtf8Text(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = DecodeAt(text, offset).length;
        if (length == 0) return false;
        offset += length;
    }
    return true;
}

bool IsScheduleYear(int year) { return year >= 1901 && year <= 2050; }

bool IsDateOfScheduleYear(const SolarDate& date, int year) {
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return false;
    if (date.year == year) return true;
    return (date.year == year - 1 && date.month == 12) || (date.year == year + 1 && date.month == 1);
}

std::optional<std::string> ScheduleProblem(const HolidayYear& year) {
    if (!IsScheduleYear(year.year)) return "年份 " + std::to_string(year.year) + " 不在 1901 至 2050 年之内";
    for (std::size_t i = 0; i < year.days.size(); ++i) {
        const HolidayDay& day = year.days[i];
        if (!IsDateOfScheduleYear(day.date, year.year)) {
            return "日期 " + IsoDate(day.date) + " 不属于 " + std::to_string(year.year) + " 年";
        }
        if (const auto problem = NameProblem(day.name)) return IsoDate(day.date) + " 的" + *problem;
        if (i > 0 && !(year.days[i - 1].date < day.date)) {
            return year.days[i - 1].date == day.date ? "日期 " + IsoDate(day.date) + " 出现两次"
                                                     : "日期 " + IsoDate(day.date) + " 未按顺序排列";
        }
    }
    return std::nullopt;
}

std::string IsoDate(const SolarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<SolarDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (std::size_t i = 0; i < lengths[part]; ++i) {
            const char c = text[starts[part] + i];
            if (c < '0' || c > '9') return std::nullopt;
            parts[part] = parts[part] * 10 + (c - '0');
        }
    }
    const SolarDate date{parts[0], parts[1], parts[2]};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

}  // namespace qelmora::holidays
