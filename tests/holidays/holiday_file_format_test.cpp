#include "holidays/holiday_file_format.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
        {"year 2026\nnotice " + std::string(kMaxNoticeBytes + 1, 'a') + "\n", "过长"},
        {"year 2026\n" + [] {
             std::string many;
             for (std::size_t i = 0; i <= kMaxNotices; ++i) many += "notice a\n";
             return many;
         }(), "notice 过多"},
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

namespace qelmora::holidays {
namespace {

// Invisible direction, format and separator characters and C0/C1 controls: in a name or a notice
// they would turn the text's direction, hide part of it, or move a terminal's cursor when the
// terminal calendar prints it. Each is refused, in either form of the schedule.
TEST(HolidayFileFormat, RefusesControlAndFormatCharactersInNamesAndNotices) {
    const std::vector<std::pair<std::string, std::string>> characters{
        {"U+202E", "\u202E"}, {"U+2066", "\u2066"}, {"U+2069", "\u2069"}, {"U+2028", "\u2028"},
        {"U+2029", "\u2029"}, {"U+061C", "\u061C"}, {"U+00AD", "\u00AD"}, {"U+200B", "\u200B"},
        {"U+FEFF", "\uFEFF"}, {"U+E0041", "\U000E0041"}, {"CSI", "\xC2\x9B"}, {"NEL", "\xC2\x85"},
        {"ESC", "\x1B"}, {"tab", "\t"},
    };
    for (const auto& [label, character] : characters) {
        const std::string name = "元" + character + "旦";
        const std::string notice = "通知" + character + "[2J";
        EXPECT_TRUE(NameProblem(name)) << label;
        EXPECT_TRUE(NoticeProblem(notice)) << label;
        EXPECT_FALSE(ParseHolidayText("year 2026\n2026-01-01 off " + name + "\n", 2026).schedule) << label;
        EXPECT_FALSE(ParseHolidayText("year 2026\nnotice " + notice + "\n", 2026).schedule) << label;
        const std::string json = nlohmann::json{{"year", 2026},
                                                {"papers", {notice}},
                                                {"days", {{{"name", "元旦"}, {"date", "2026-01-01"}, {"isOffDay", true}}}}}
                                     .dump();
        EXPECT_FALSE(ParseHolidayJson(json, 2026).schedule) << label;
        const std::string jsonName = nlohmann::json{{"year", 2026},
                                                    {"days", {{{"name", name}, {"date", "2026-01-01"}, {"isOffDay", true}}}}}
                                         .dump();
        EXPECT_FALSE(ParseHolidayJson(jsonName, 2026).schedule) << label;
    }
    // Visible text of every kind stays welcome.
    EXPECT_EQ(NameProblem("中秋节、国庆节"), std::nullopt);
    EXPECT_EQ(NoticeProblem("国务院办公厅关于2026年部分节假日安排的通知 https://www.gov.cn/…"), std::nullopt);
    EXPECT_EQ(NoticeProblem("مرحبا עברית"), std::nullopt);
}

// A line that is not understood is quoted in its message: whole characters only, nothing
// invisible, and no more than a short part.
TEST(HolidayFileFormat, TheUnrecognisedLineIsQuotedInWholeVisibleCharacters) {
    const std::string line = std::string(39, 'x') + "春节春节春节";
    const ScheduleRead read = ParseHolidayText("year 2026\n" + line + "\n", 2026);
    ASSERT_FALSE(read.schedule);
    EXPECT_EQ(read.problem, "第 2 行：无法识别的行：" + std::string(20, 'x') + "…");
    EXPECT_TRUE(IsUtf8Text(read.problem));

    EXPECT_EQ(QuotedPart("春节春节", 3), "春节春…");
    EXPECT_EQ(QuotedPart("a\u202Eb\xFF" "c", 10), "a\uFFFDb\uFFFDc");
    EXPECT_EQ(QuotedPart("春节", 2), "春节");
}

// A year far outside the calendar, as a JSON number of any size, is named as written.
TEST(HolidayFileFormat, AYearOutOfRangeIsNamedAsWritten) {
    for (const std::string year : {"18446744073709551615", "-1", "9223372036854775808", "99999"}) {
        const ScheduleRead read = ParseHolidayJson("{\"year\": " + year + ", \"days\": []}");
        ASSERT_FALSE(read.schedule) << year;
        EXPECT_EQ(read.problem, "年份 " + year + " 不在 1901 至 2050 年之内");
    }
}

// A schedule of many notices: the JSON form may not bring more than the own form may hold, so
// what an update writes is bounded.
TEST(HolidayFileFormat, TooManyPapersAreRefused) {
    nlohmann::json document{{"year", 2026}, {"papers", nlohmann::json::array()}, {"days", nlohmann::json::array()}};
    for (int i = 0; i < 15000; ++i) document["papers"].push_back("a");
    const std::string text = document.dump();
    ASSERT_LT(text.size(), kMaxScheduleBytes);
    const ScheduleRead read = ParseHolidayJson(text, 2026);
    EXPECT_FALSE(read.schedule);
    EXPECT_NE(read.problem.find("papers 过多"), std::string::npos) << read.problem;
}

}  // namespace
}  // namespace qelmora::holidays
