#include "reminders/reminder_keys.hpp"

#include <cstdint>
#include <cstdio>

#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/sexagenary.hpp"

namespace qelmora::reminders {
namespace {

constexpr int kMaxSolarDay = 31;
constexpr int kMaxLunarDay = 30;

}  // namespace

std::string SolarReminderKey(int month, int day) {
    if (!IsMonthInRange(month) || day < 1 || day > kMaxSolarDay) return {};
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", month);
    std::string key = digits;
    key += "月";
    std::snprintf(digits, sizeof digits, "%02d", day);
    key += digits;
    key += "日";
    return key;
}

std::string LunarReminderKey(int lunarMonth, int lunarDay) {
    if (!IsMonthInRange(lunarMonth) || lunarDay < 1 || lunarDay > kMaxLunarDay) return {};
    return LunarMonthName(static_cast<std::uint16_t>(lunarMonth)) + LunarDayName(static_cast<std::uint16_t>(lunarDay));
}

DateReminderKeys ReminderKeysOf(int year, int month, int day) {
    DateReminderKeys keys{SolarReminderKey(month, day), {}};
    const bool isCalendarDate = IsYearInRange(year) && !keys.solar.empty() &&
                                day <= SolarMonthDays(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month));
    if (isCalendarDate) {
        std::uint16_t lunarYear = 0;
        std::int16_t lunarMonth = 0;
        std::int16_t lunarDay = 0;
        SolarToLunar(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                     static_cast<std::uint16_t>(day), lunarYear, lunarMonth, lunarDay);
        keys.lunar = LunarReminderKey(lunarMonth, lunarDay);
    }
    return keys;
}

ReminderKeyKind ReminderKeyKindOf(std::string_view key) {
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kMaxSolarDay; ++day) {
            if (key == SolarReminderKey(month, day)) return ReminderKeyKind::Solar;
            if (day <= kMaxLunarDay && key == LunarReminderKey(month, day)) return ReminderKeyKind::Lunar;
        }
    }
    return ReminderKeyKind::Other;
}

}  // namespace qelmora::reminders
