#include "reminders/reminder_keys.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gregorian.hpp"

namespace qelmora::reminders {
namespace {

// How many days of the Gregorian year carry the key, as solar or as lunar key.
int DaysWithKey(int year, const std::string& key) {
    int count = 0;
    for (int month = 1; month <= 12; ++month) {
        const int days = DaysInMonth(year, month);
        for (int day = 1; day <= days; ++day) {
            const DateReminderKeys keys = ReminderKeysOf(year, month, day);
            count += (keys.solar == key) + (keys.lunar == key);
        }
    }
    return count;
}

TEST(ReminderKeysTest, SolarKeyHasBothLeadingZeros) {
    struct Row {
        int month;
        int day;
        std::string key;
    };
    const std::vector<Row> rows = {
        {3, 8, "03月08日"}, {1, 1, "01月01日"}, {2, 29, "02月29日"}, {12, 31, "12月31日"}, {10, 5, "10月05日"},
        {0, 1, ""},         {13, 1, ""},        {1, 0, ""},          {1, 32, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SolarReminderKey(row.month, row.day), row.key) << row.month << "-" << row.day;
    }
}

TEST(ReminderKeysTest, LunarKeyIsMonthNameThenDayName) {
    struct Row {
        int month;
        int day;
        std::string key;
    };
    const std::vector<Row> rows = {
        {1, 1, "正月初一"}, {8, 15, "八月十五"}, {12, 30, "腊月三十"}, {11, 20, "冬月廿十"},
        {10, 10, "十月初十"}, {0, 1, ""},       {13, 1, ""},        {1, 31, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LunarReminderKey(row.month, row.day), row.key) << row.month << "-" << row.day;
    }
}

TEST(ReminderKeysTest, KeysOfAGregorianDate) {
    struct Row {
        int year, month, day;
        std::string solar;
        std::string lunar;
    };
    const std::vector<Row> rows = {
        {2024, 2, 10, "02月10日", "正月初一"},
        {2024, 9, 17, "09月17日", "八月十五"},
        {2020, 1, 24, "01月24日", "腊月三十"},
        {2025, 1, 28, "01月28日", "腊月廿九"},
        {2020, 4, 23, "04月23日", "四月初一"},
        {2020, 5, 23, "05月23日", "四月初一"},  // first day of the leap fourth month
        {2024, 2, 29, "02月29日", "正月廿十"},  // day 20 is written 廿十
        {2051, 1, 1, "01月01日", ""},          // past the calendar's years: solar key only
        {1900, 12, 31, "12月31日", ""},
        {2023, 2, 29, "02月29日", ""},         // no such day
    };
    for (const Row& row : rows) {
        const DateReminderKeys keys = ReminderKeysOf(row.year, row.month, row.day);
        EXPECT_EQ(keys.solar, row.solar) << row.year << "-" << row.month << "-" << row.day;
        EXPECT_EQ(keys.lunar, row.lunar) << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(ReminderKeysTest, DaysOfTheYearThatCarryAKey) {
    struct Row {
        const char* name;
        int year;
        std::string key;
        int days;
    };
    const std::vector<Row> rows = {
        {"29 February in a leap year", 2024, "02月29日", 1},
        {"29 February in a common year", 2023, "02月29日", 0},
        {"29 February in 2000", 2000, "02月29日", 1},
        {"29 February in 1900", 1900, "02月29日", 0},
        {"lunar day 30 when the twelfth month has 30 days", 2020, "腊月三十", 1},
        {"lunar day 30 when the twelfth month has 29 days", 2025, "腊月三十", 0},
        {"leap fourth month shares the fourth month's keys", 2020, "四月初一", 2},
        {"leap fourth month shares day 15 too", 2020, "四月十五", 2},
        {"no leap month", 2021, "四月初一", 1},
        {"leap second month", 2023, "二月初一", 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DaysWithKey(row.year, row.key), row.days) << row.name;
    }
}

TEST(ReminderKeysTest, KindFollowsTheKeysForm) {
    struct Row {
        std::string key;
        ReminderKeyKind kind;
    };
    const std::vector<Row> rows = {
        {"03月08日", ReminderKeyKind::Solar}, {"02月29日", ReminderKeyKind::Solar},
        {"12月31日", ReminderKeyKind::Solar}, {"正月初一", ReminderKeyKind::Lunar},
        {"腊月三十", ReminderKeyKind::Lunar}, {"冬月廿十", ReminderKeyKind::Lunar},
        {"3月8日", ReminderKeyKind::Other},   {"13月01日", ReminderKeyKind::Other},
        {"正月三十一", ReminderKeyKind::Other}, {"", ReminderKeyKind::Other},
        {"生日", ReminderKeyKind::Other},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ReminderKeyKindOf(row.key), row.kind) << row.key;
    }
}

}  // namespace
}  // namespace qelmora::reminders
