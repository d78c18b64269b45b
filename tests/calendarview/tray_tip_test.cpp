/*
 * Compares the tray icon's whole tip text, built by TrayTipText from a TrayTipDay, line by line in
 * its fixed order. A missed reminder adds one last line, whose wording MissedReminderLine settles.
 * The final test bounds the length of a deliberately long tip.
 */
#include "calendarview/tray_tip.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qelmora {
namespace {

TEST(TrayTip, NamesTheProgramTheDateItsFestivalsAndTheReminders) {
    struct Row {
        // The initialisers give the date, whether traditional festivals are named, the holiday's
        // name and the reminder count. With the flag false, 6 October 2025 loses 中秋节 but keeps its
        // lunar date. For 2051 the weekday and lunar line are left out, while the holiday name
        // stays.
        TrayTipDay day;
        const char* expected;
    };
    // Lunar dates and festivals as the calendar window's detail panel shows them for these days.
    const std::vector<Row> rows{
        {{{2026, 3, 3}, true, "", 0}, "Qelmora\n2026年3月3日 星期二\n农历 丙午马年 正月十五\n元宵节\n今天没有提醒"},
        {{{2026, 3, 16}, true, "", 2}, "Qelmora\n2026年3月16日 星期一\n农历 丙午马年 正月廿八\n今天有 2 条提醒"},
        {{{2026, 10, 1}, true, "国庆节假期", 1},
         "Qelmora\n2026年10月1日 星期四\n农历 丙午马年 八月廿一\n国庆节、国庆节假期\n今天有 1 条提醒"},
        // A holiday named like the day's festival is named once.
        {{{2026, 10, 1}, true, "国庆节", 1}, "Qelmora\n2026年10月1日 星期四\n农历 丙午马年 八月廿一\n国庆节\n今天有 1 条提醒"},
        {{{2025, 10, 6}, true, "", 0}, "Qelmora\n2025年10月6日 星期一\n农历 乙巳蛇年 八月十五\n中秋节\n今天没有提醒"},
        {{{2025, 10, 6}, false, "", 0}, "Qelmora\n2025年10月6日 星期一\n农历 乙巳蛇年 八月十五\n今天没有提醒"},
        {{{2023, 4, 1}, true, "", 1}, "Qelmora\n2023年4月1日 星期六\n农历 癸卯兔年 闰二月十一\n今天有 1 条提醒"},
        {{{2051, 1, 1}, true, "元旦", 0}, "Qelmora\n2051年1月1日\n元旦\n今天没有提醒"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TrayTipText(row.day), row.expected) << row.day.today.year << '-' << row.day.today.month << '-' << row.day.today.day;
    }
}

// A missed reminder's line: its note's first line, cut by whole characters with "…".
TEST(TrayTip, NamesAMissedRemindersNoteOnItsLastLine) {
    struct Row {
        std::string note;
        std::string line;
    };
    // Sixteen characters fit and a seventeenth is cut to "…". A note whose first line is empty
    // gets the general wording, even when a second line has text.
    const std::vector<Row> rows{
        {"交房租", "未查看的提醒：交房租"},
        {"早会\r\n带上报告", "未查看的提醒：早会"},
        {"一二三四五六七八九十一二三四五六", "未查看的提醒：一二三四五六七八九十一二三四五六"},
        {"一二三四五六七八九十一二三四五六七", "未查看的提醒：一二三四五六七八九十一二三四五六…"},
        {"\n第二行", "有未查看的提醒"},
        {"", "有未查看的提醒"},
    };
    for (const Row& row : rows) EXPECT_EQ(MissedReminderLine(row.note), row.line) << row.note;
    TrayTipDay day{{2026, 3, 3}, true, "", 0};
    day.missedNote = "交房租";
    EXPECT_EQ(TrayTipText(day), "Qelmora\n2026年3月3日 星期二\n农历 丙午马年 正月十五\n元宵节\n今天没有提醒\n未查看的提醒：交房租");
}

TEST(TrayTip, FitsTheWindowsTipOf127Characters) {
    TrayTipDay longest{{2026, 10, 1}, true, "国庆节、中秋节假期", 99};
    longest.missedNote = std::string(200, 'x');
    const std::string tip = TrayTipText(longest);
    // Counts characters by skipping UTF-8 continuation bytes, whose top two bits are 10. For 国,
    // stored as E5 9B BD, only E5 is counted.
    const auto characters = std::count_if(tip.begin(), tip.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(characters, 127) << tip;
}

}  // namespace
}  // namespace qelmora
