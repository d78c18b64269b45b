#include "holidays/holiday_checks.hpp"

#include <cstdio>

#include "engine/gregorian.hpp"
#include "holidays/holiday_texts.hpp"
#include "holidays/text_character_classes.hpp"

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
bool IsBlankOrControl(char32_t value) { return IsSpaceSeparator(value) || IsControlOrFormatCharacter(value); }

}  // namespace

std::optional<std::string> NameProblem(std::string_view name) {
    if (name.empty()) return Say(HolidayText::NameEmpty);
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < name.size(); ++characters) {
        const Utf8Character character = DecodeAt(name, offset);
        if (character.length == 0 || IsBlankOrControl(character.value)) {
            return Say(HolidayText::NameBlankOrControl);
        }
        offset += character.length;
    }
    if (characters > kMaxNameCharacters) return Say(HolidayText::NameTooLong, {std::to_string(kMaxNameCharacters)});
    return std::nullopt;
}

std::optional<std::string> NoticeProblem(std::string_view notice) {
    if (notice.empty()) return Say(HolidayText::NoticeEmpty);
    if (notice.size() > kMaxNoticeBytes) return Say(HolidayText::NoticeTooLong, {std::to_string(kMaxNoticeBytes)});
    for (std::size_t offset = 0; offset < notice.size();) {
        const Utf8Character character = DecodeAt(notice, offset);
        if (character.length == 0) return Say(HolidayText::NoticeNotUtf8);
        if (IsControlOrFormatCharacter(character.value)) return Say(HolidayText::NoticeControl);
        offset += character.length;
    }
    return std::nullopt;
}

std::string QuotedPart(std::string_view text, std::size_t maxCharacters) {
    std::string quoted;
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < text.size(); ++characters) {
        if (characters == maxCharacters) return quoted + "…";
        const Utf8Character character = DecodeAt(text, offset);
        if (character.length == 0 || IsControlOrFormatCharacter(character.value)) {
            quoted += "\xEF\xBF\xBD";  // U+FFFD in the text's place
            offset += character.length == 0 ? 1 : character.length;
            continue;
        }
        quoted.append(text.substr(offset, character.length));
        offset += character.length;
    }
    return quoted;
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
    if (!IsScheduleYear(year.year)) return Say(HolidayText::YearOutsideRange, {std::to_string(year.year)});
    if (year.notices.size() > kMaxNotices) return Say(HolidayText::TooManyNotices, {std::to_string(kMaxNotices)});
    for (const std::string& notice : year.notices) {
        if (auto problem = NoticeProblem(notice)) return problem;
    }
    for (std::size_t i = 0; i < year.days.size(); ++i) {
        const HolidayDay& day = year.days[i];
        if (!IsDateOfScheduleYear(day.date, year.year)) {
            return Say(HolidayText::DateNotOfYear, {IsoDate(day.date), std::to_string(year.year)});
        }
        if (const auto problem = NameProblem(day.name)) return Say(HolidayText::ProblemOfDate, {IsoDate(day.date), *problem});
        if (i > 0 && !(year.days[i - 1].date < day.date)) {
            return Say(year.days[i - 1].date == day.date ? HolidayText::DateTwice : HolidayText::DateOutOfOrder,
                       {IsoDate(day.date)});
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
