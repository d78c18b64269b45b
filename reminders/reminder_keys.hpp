#pragma once

#include <string>
#include <string_view>

// The keys under which reminders are stored. They carry no year, so a reminder comes up again
// every year on the same solar or lunar date.
namespace qelmora::reminders {

// Two-digit month, 月, two-digit day, 日: 「03月08日」. The empty text for a month outside 1..12 or
// a day outside 1..31, which no stored reminder can have.
[[nodiscard]] std::string SolarReminderKey(int month, int day);

// Lunar month name followed by lunar day name: 「正月初一」, 「八月十五」. A day of a leap month
// has the number of the month it repeats, so it shares that month's key. The empty text for a
// month outside 1..12 or a day outside 1..30.
[[nodiscard]] std::string LunarReminderKey(int lunarMonth, int lunarDay);

struct DateReminderKeys {
    std::string solar;
    std::string lunar;  // empty outside the calendar's years, where there is no lunar date
};

// Both keys of a Gregorian date. The lunar calendar is only asked about the years it covers
// (1901..2050) and about real dates; a date outside them, or a day past its month's end, still
// has its solar key.
[[nodiscard]] DateReminderKeys ReminderKeysOf(int year, int month, int day);

enum class ReminderKeyKind { Solar, Lunar, Other };

// The kind a key's form shows: one that SolarReminderKey or LunarReminderKey can produce.
[[nodiscard]] ReminderKeyKind ReminderKeyKindOf(std::string_view key);

}  // namespace qelmora::reminders
