#include "reminders/reminder_occurrences.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reminders/ics_export.hpp"
#include "reminders/month_reminder_list.hpp"

namespace qelmora::reminders {
namespace {

std::string Iso(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::vector<std::string> Dates(const std::vector<ReminderOccurrence>& occurrences) {
    std::vector<std::string> dates;
    for (const ReminderOccurrence& occurrence : occurrences) dates.push_back(Iso(occurrence.date) + " " + occurrence.key);
    return dates;
}

// Lunar dates from the Hong Kong Observatory's tables: 2023 has a leap second month (闰二月 from
// 2023-03-22); 2020 a leap fourth month (闰四月 from 2020-05-23).
TEST(ReminderOccurrencesTest, FindsTheDatesOfEachKeyInARange) {
    struct Row {
        const char* name;
        std::vector<StoredReminder> stored;
        CalendarDate from;
        CalendarDate to;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"solar, every year", {{"03月08日", "10,x"}}, {2026, 1, 1}, {2028, 12, 31},
         {"2026-03-08 03月08日", "2027-03-08 03月08日", "2028-03-08 03月08日"}},
        {"02月29日 in leap years only", {{"02月29日", "00,x"}}, {2023, 1, 1}, {2029, 12, 31},
         {"2024-02-29 02月29日", "2028-02-29 02月29日"}},
        {"lunar day in a month that a leap month repeats: twice", {{"二月初十", "17,x"}}, {2023, 1, 1}, {2023, 12, 31},
         {"2023-03-01 二月初十", "2023-03-31 二月初十"}},
        {"lunar day in the leap fourth month of 2020", {{"四月初一", "17,x"}}, {2020, 1, 1}, {2020, 12, 31},
         {"2020-04-23 四月初一", "2020-05-23 四月初一"}},
        {"mid-autumn", {{"八月十五", "10,x"}}, {2026, 1, 1}, {2027, 12, 31},
         {"2026-09-25 八月十五", "2027-09-15 八月十五"}},
        {"solar before lunar on the same date", {{"九月廿七", "10,b"}, {"11月05日", "10,a"}}, {2026, 11, 1}, {2026, 11, 30},
         {"2026-11-05 11月05日", "2026-11-05 九月廿七"}},
        {"no reminder: 无提醒 typed by hand, a key of neither form", {{"03月08日", "无提醒"}, {"生日", "10,x"}},
         {2026, 1, 1}, {2026, 12, 31}, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Dates(ReminderOccurrences(row.stored, row.from, row.to)), row.expected) << row.name;
    }
}

TEST(ReminderOccurrencesTest, SweepsTheWholeCalendarAndNoMore) {
    // Every fourth year from 1904 to 2048 has a 29 February, 2000 among them (1900 and 2100 lie
    // outside the calendar).
    const auto leapDays = Dates(ReminderOccurrences({{"02月29日", "00,x"}}, kFirstCalendarDate, kLastCalendarDate));
    ASSERT_EQ(leapDays.size(), 37u);
    EXPECT_EQ(leapDays.front(), "1904-02-29 02月29日");
    EXPECT_EQ(leapDays[24], "2000-02-29 02月29日");
    EXPECT_EQ(leapDays.back(), "2048-02-29 02月29日");
    // A range reaching beyond the calendar's years is clipped to them.
    const auto yearEnds =
        Dates(ReminderOccurrences({{"01月01日", "10,x"}, {"12月31日", "10,y"}}, {1850, 1, 1}, {2100, 1, 1}));
    ASSERT_EQ(yearEnds.size(), 300u);
    EXPECT_EQ(yearEnds.front(), "1901-01-01 01月01日");
    EXPECT_EQ(yearEnds.back(), "2050-12-31 12月31日");
}

TEST(ReminderOccurrencesTest, StopsAtTheLimitAndCarriesTheValueParts) {
    const std::vector<StoredReminder> stored = {{"八月十五", "10,中秋\n回家"}, {"02月29日", "00,闰"}};
    const auto next = ReminderOccurrences(stored, {2026, 1, 1}, kLastCalendarDate, 3);
    ASSERT_EQ(Dates(next), (std::vector<std::string>{"2026-09-25 八月十五", "2027-09-15 八月十五", "2028-02-29 02月29日"}));
    EXPECT_EQ(next[0].kind, ReminderKind::Lunar);
    EXPECT_EQ(next[0].hourCode, "10");
    EXPECT_EQ(next[0].note, "中秋\n回家");
    EXPECT_EQ(next[2].kind, ReminderKind::Solar);
    EXPECT_TRUE(ReminderOccurrences(stored, {2026, 1, 1}, kLastCalendarDate, 0).empty());
    EXPECT_TRUE(ReminderOccurrences(stored, {2026, 1, 2}, {2026, 1, 1}).empty());
}

TEST(MonthReminderListTest, RowsOfAMonthAsTheListShowsThem) {
    const std::vector<StoredReminder> stored = {
        {"二月初十", "17,农历\r\n第二行"}, {"03月31日", "99,手写的时段"}, {"03月01日", "00,阳历"}};
    const auto rows = MonthReminderRows(2023, 3, stored);
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        const char* date;
        const char* kind;
        const char* hour;
        const char* note;
    };
    const Expected expected[] = {{"2023-03-01", "阳历", "全天整点提醒", "阳历"},
                                 {"2023-03-01", "阴历", "晚 17 点提醒", "农历 / 第二行"},
                                 {"2023-03-31", "阳历", "99", "手写的时段"},
                                 {"2023-03-31", "阴历", "晚 17 点提醒", "农历 / 第二行"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].dateText, expected[i].date) << i;
        EXPECT_EQ(rows[i].kindText, expected[i].kind) << i;
        EXPECT_EQ(rows[i].hourText, expected[i].hour) << i;
        EXPECT_EQ(rows[i].noteText, expected[i].note) << i;
    }
    EXPECT_EQ(rows[1].note, "农历\r\n第二行");
    EXPECT_EQ(rows[1].date, (CalendarDate{2023, 3, 1}));
    EXPECT_TRUE(MonthReminderRows(2023, 4, stored).empty());
    EXPECT_EQ(MonthReminderCaption(2023, 3), "2023年3月的提醒");
}

}  // namespace
}  // namespace qelmora::reminders
