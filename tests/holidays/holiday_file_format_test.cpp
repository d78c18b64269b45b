#include "holidays/holiday_file_format.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "holidays/holiday_checks.hpp"
#include "tests/reminders/temp_folder.hpp"

namespace qelmora::holidays {
namespace {

using reminders::testing::ReadBytes;

const std::string kFixtures = QELMORA_HOLIDAY_FIXTURES;

TEST(HolidayFileFormat, TheOwnFormatAndTheJsonLayoutOf2026ReadAlike) {
    const ScheduleRead text = ParseHolidayText(ReadBytes(kFixtures + "/2026.txt"), 2026);
    const ScheduleRead json = ParseHolidayJson(ReadBytes(kFixtures + "/2026.json"), 2026);
    ASSERT_TRUE(text.schedule) << text.problem;
    ASSERT_TRUE(json.schedule) << json.problem;
    EXPECT_EQ(text.schedule->days, json.schedule->days);  // the JSON lists them backwards
    ASSERT_EQ(text.schedule->days.size(), 39u);
    EXPECT_EQ(text.schedule->days.front(), (HolidayDay{{2026, 1, 1}, DayKind::Off, "元旦"}));
    EXPECT_EQ(text.schedule->days[4], (HolidayDay{{2026, 2, 14}, DayKind::Work, "春节"}));
    EXPECT_EQ(text.schedule->notices.size(), 1u);
}

TEST(HolidayFileFormat, FormattedTextReadsBackAsTheSameSchedule) {
    const ScheduleRead json = ParseHolidayJson(ReadBytes(kFixtures + "/2026.json"), 2026);
    ASSERT_TRUE(json.schedule);
    const ScheduleRead again = ParseHolidayText(FormatHolidayText(*json.schedule, "https://example.org/\n2026.json"), 2026);
    ASSERT_TRUE(again.schedule) << again.problem;
    EXPECT_EQ(*again.schedule, *json.schedule);
}

// Every text that must be refused, with a word of the reason it must give.
TEST(HolidayFileFormat, RefusesBrokenOwnFiles) {
    struct Row {
        std::string text;
        std::string reason;
    };
    const std::vector<Row> rows{
        {"", "year"},
        {"2026-01-01 off 元旦\nyear 2026\n", "year 行之前"},
        {"year 2026\nyear 2026\n", "只能出现一次"},
        {"year 2025\n2025-01-01 off 元旦\n", "不是 2026"},
        {"year 2026\n2026-02-30 off 春节\n", "无法识别"},
        {"year 2026\n2026-01-01 holiday 元旦\n", "off 或 work"},
        {"year 2026\n2026-01-01 off\n", "名称"},
        {"year 2026\n2026-01-01 off 元 旦\n", "空白"},
        {"year 2026\n2026-01-01 off 元旦\n2026-01-01 work 元旦\n", "两次"},
        {"year 2026\n2026-01-02 off 元旦\n2026-01-01 off 元旦\n", "顺序"},
        {"year 2026\n2025-11-30 work 元旦\n", "不属于"},
        {"year 2026\n2027-02-01 off 春节\n", "不属于"},
        {"year 2026\n2026-01-01 off 非常非常非常非常长的节日名称\n", "过长"},
        {"year 2026\n2026-01-01 off \xE5\x85\x83\xFF\n", "UTF-8"},
        {"year 2026\nnotice\n", "notice"},
        {"year 2026\nnotice \xE9\x80\n", "notice"},
        {"year 2026\n2026-01-01 off 元\xE3\x80\x80旦\n", "空白"},
        {"year 2026\n2026-01-01 off 元\xE2\x80\x8B旦\n", "空白"},
        {"year 2026\n2026-01-01 off 元\xC2\x85旦\n", "空白"},
        {"year 2026\n2026-01-01 off 元旦\x01\n", "控制字符"},
        {"year 2026\n" + std::string(kMaxScheduleBytes, '#') + "\n", "过大"},
    };
    for (const Row& row : rows) {
        const ScheduleRead read = ParseHolidayText(row.text, 2026);
        EXPECT_FALSE(read.schedule) << row.text.substr(0, 60);
        EXPECT_NE(read.problem.find(row.reason), std::string::npos) << row.text.substr(0, 60) << " -> " << read.problem;
    }
}

TEST(HolidayFileFormat, AcceptsEdgeDaysCommentsAndWindowsLineEnds) {
    const ScheduleRead read = ParseHolidayText(
        "\xEF\xBB\xBF# 2008\r\n\r\nyear 2008\r\nnotice 通知\r\n2007-12-29 work 元旦\r\n2007-12-30 off 元旦\r\n"
        "2008-09-29 off 中秋节、国庆节\r\n2009-01-01 off 元旦\r\n",
        2008);
    ASSERT_TRUE(read.schedule) << read.problem;
    EXPECT_EQ(read.schedule->days.size(), 4u);
    EXPECT_EQ(read.schedule->days[2].name, "中秋节、国庆节");
}

TEST(HolidayFileFormat, RefusesBrokenJson) {
    struct Row {
        std::string json;
        std::string reason;
    };
    const std::vector<Row> rows{
        {"{\"year\": 2026, \"days\": [", "JSON"},
        {"[1, 2]", "对象"},
        {"{\"days\": []}", "year"},
        {"{\"year\": \"2026\", \"days\": []}", "year"},
        {"{\"year\": 99999999999, \"days\": []}", "不在"},
        {"{\"year\": 2026}", "days"},
        {"{\"year\": 2026, \"days\": {}}", "days"},
        {"{\"year\": 2026, \"papers\": [1], \"days\": []}", "papers"},
        {"{\"year\": 2026, \"days\": [3]}", "第 1 项"},
        {"{\"year\": 2026, \"days\": [{\"date\": \"2026-01-01\", \"isOffDay\": true}]}", "name"},
        {"{\"year\": 2026, \"days\": [{\"name\": \"元旦\", \"date\": \"2026-1-1\", \"isOffDay\": true}]}", "日期"},
        {"{\"year\": 2026, \"days\": [{\"name\": \"元旦\", \"date\": \"2026-01-01\", \"isOffDay\": 1}]}", "isOffDay"},
        {"{\"year\": 2026, \"days\": [{\"name\": \"\", \"date\": \"2026-01-01\", \"isOffDay\": true}]}", "为空"},
        {"{\"year\": 2026, \"days\": [{\"name\": \"元旦\", \"date\": \"2026-01-01\", \"isOffDay\": true},"
         "{\"name\": \"元旦\", \"date\": \"2026-01-01\", \"isOffDay\": false}]}",
         "两次"},
        {"{\"year\": 2027, \"days\": []}", "不是 2026"},
    };
    for (const Row& row : rows) {
        const ScheduleRead read = ParseHolidayJson(row.json, 2026);
        EXPECT_FALSE(read.schedule) << row.json;
        EXPECT_NE(read.problem.find(row.reason), std::string::npos) << row.json << " -> " << read.problem;
    }
}

TEST(HolidayFileFormat, AYearWithoutDaysIsReadAsNotYetPublished) {
    const ScheduleRead read = ParseHolidaySchedule("  {\"year\": 2027, \"papers\": [], \"days\": []}", 2027);
    ASSERT_TRUE(read.schedule) << read.problem;
    EXPECT_TRUE(read.schedule->days.empty());
}

}  // namespace
}  // namespace qelmora::holidays
