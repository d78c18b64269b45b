/*
 * Answers which day a solar term falls on, and which term falls on a day, from a table of one byte
 * per month. Both term days are packed into that byte as distances from the 15th, and the reverse
 * lookup compares a date with the unpacked days. HasRow guards the table reads, and 0 serves as
 * the answer for no day or no term.
 */
#include "engine/solar_terms.hpp"

#include <string_view>

#include "engine/calendar_data.hpp"
#include "engine/calendar_range.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kTermNames =
    "小寒大寒立春雨水惊蛰春分清明谷雨立夏小满芒种夏至小暑大暑立秋处暑白露秋分寒露霜降立冬小雪大雪冬至";
constexpr std::size_t kTermNameBytes = 6;  // two characters of three UTF-8 bytes
constexpr std::uint16_t kTermCount = 24;
constexpr std::uint16_t kFirstSecondTermDay = 15;

static_assert(kTermNames.size() == kTermCount * kTermNameBytes);

// Does no range check, so callers must pass HasRow first. Rows run month by month from January
// 1901: February 1902 is index 12 + 1 = 13.
std::uint8_t TermByte(int year, int month) {
    const auto index = static_cast<std::size_t>((year - kFirstYear) * 12 + (month - 1));
    return data::kSolarTermDays[index];
}

bool HasRow(int year, int month) {
    return IsYearInRange(year) && IsMonthInRange(month);
}

}  // namespace

std::uint16_t FirstTermDay(int year, int month) {
    if (!HasRow(year, month)) return 0;
    // The high four bits count back from the 15th and the low four count forward: a byte of 0x96
    // would mean the 6th and the 21st.
    return static_cast<std::uint16_t>(15 - (TermByte(year, month) >> 4));
}

std::uint16_t SecondTermDay(int year, int month) {
    if (!HasRow(year, month)) return 0;
    return static_cast<std::uint16_t>(15 + (TermByte(year, month) & 0x0F));
}

std::uint16_t SolarTermOnDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    if (!HasRow(year, month)) return 0;
    if (day < kFirstSecondTermDay) {
        return day == FirstTermDay(year, month) ? static_cast<std::uint16_t>(2 * month - 1) : 0;
    }
    return day == SecondTermDay(year, month) ? static_cast<std::uint16_t>(2 * month) : 0;
}

int SolarTermOn(SolarDate date) {
    return SolarTermOnDate(static_cast<std::uint16_t>(date.year), static_cast<std::uint16_t>(date.month),
                           static_cast<std::uint16_t>(date.day));
}

std::string SolarTermName(int term) {
    if (term < 1 || term > kTermCount) return {};
    // Term 7 starts at byte 6 * 6 = 36, 清明.
    return std::string(kTermNames.substr(static_cast<std::size_t>(term - 1) * kTermNameBytes, kTermNameBytes));
}

}  // namespace qelmora
