#include "reminders/reminder_keys.hpp"

#include <cstdio>

#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/lunar_names.hpp"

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
    return LunarMonthName(lunarMonth) + LunarDayName(lunarDay);
}

DateReminderKeys ReminderKeysOf(int year, int month, int day) {
    DateReminderKeys keys{SolarReminderKey(month, day), {}};
    const bool isCalendarDate = IsYearInRange(year) && !keys.solar.empty() &&
                                day <= DaysInMonth(year, month);
    if (isCalendarDate) {
        const LunarDate lunar = ToLunar({year, month, day});
        keys.lunar = LunarReminderKey(lunar.month, lunar.day);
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
