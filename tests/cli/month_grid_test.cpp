#include "cli/month_grid.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calendarview/month_view_model.hpp"
#include "engine/gregorian.hpp"
#include "platform/message_language.hpp"

namespace qelmora::cli {
namespace {

constexpr int kCellWidth = 8;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text of one grid column, found by display columns rather than bytes, without blanks.
std::string Column(const std::string& line, int column) {
    std::string text;
    int width = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        if (width / kCellWidth == column && line[i] != ' ') text += line.substr(i, length);
        width += byte < 0x80 ? 1 : 2;
        i += length;
    }
    return text;
}

// Every day's number and name stand in the column of its weekday, Chinese names included.
TEST(MonthGrid, DaysStandInTheirWeekdayColumns) {
    for (const auto& [year, month] : {std::pair{2012, 2}, {2012, 9}, {2023, 4}, {1901, 1}, {2050, 12}}) {
      for (const bool traditional : {true, false}) {
        const std::vector<std::string> lines = Lines(RenderMonthGrid(year, month, traditional));
        const int first = WeekdayOf({year, month, 1});
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            const int cell = first + day - 1;
            const std::size_t numberLine = 2 + 2 * static_cast<std::size_t>(cell / 7);
            ASSERT_LT(numberLine + 1, lines.size()) << year << "-" << month;
            EXPECT_EQ(Column(lines[numberLine], cell % 7), std::to_string(day)) << year << "-" << month << "-" << day;
            EXPECT_EQ(Column(lines[numberLine + 1], cell % 7), DayNameLine(year, month, day, traditional))
                << year << "-" << month << "-" << day;
        }
      }
    }
}

// The grid shows the traditional layer unless asked not to: February 2026 holds 除夕 and 春节
// with it, and the lunar days 廿九 and 正月 without it.
TEST(MonthGrid, TheTraditionalLayerIsOnUnlessLeftOut) {
    const std::string on = RenderMonthGrid(2026, 2);
    const std::string off = RenderMonthGrid(2026, 2, false);
    EXPECT_NE(on.find("除夕"), std::string::npos);
    EXPECT_NE(on.find("春节"), std::string::npos);
    EXPECT_EQ(off.find("除夕"), std::string::npos);
    EXPECT_EQ(off.find("春节"), std::string::npos);
    EXPECT_NE(off.find("廿九"), std::string::npos);
    EXPECT_NE(off.find("正月"), std::string::npos);
    EXPECT_NE(on.find("情人节"), std::string::npos);
    EXPECT_NE(off.find("情人节"), std::string::npos);
}

TEST(MonthGrid, HeaderAndAnnouncements) {
    const std::string grid = RenderMonthGrid(2012, 1);
    const std::vector<std::string> lines = Lines(grid);
    EXPECT_NE(lines.front().find("2012年1月  辛卯兔年"), std::string::npos) << lines.front();
    EXPECT_NE(grid.find("7月18日入伏，30天伏"), std::string::npos);
    EXPECT_NE(grid.find("12月22日，开始数九"), std::string::npos);
}

TEST(MonthGrid, DisplayWidthCountsChineseAsTwo) {
    EXPECT_EQ(DisplayWidth(""), 0);
    EXPECT_EQ(DisplayWidth("29"), 2);
    EXPECT_EQ(DisplayWidth("情人节"), 6);
    EXPECT_EQ(DisplayWidth("7月"), 3);
}

}  // namespace
}  // namespace qelmora::cli

namespace qelmora::cli {
namespace {

holidays::HolidaySchedule SpringFestival2026() {
    holidays::HolidayYear year{2026, {}, {{{2026, 2, 14}, holidays::DayKind::Work, "春节"}}};
    for (int day = 15; day <= 23; ++day) year.days.push_back({{2026, 2, day}, holidays::DayKind::Off, "春节"});
    holidays::HolidaySchedule schedule;
    schedule.Add(year);
    return schedule;
}

// Badges follow the day number in its column; without the layer the grid is as before.
TEST(MonthGrid, HolidayBadgesFollowTheDayNumber) {
    const holidays::HolidaySchedule schedule = SpringFestival2026();
    const std::string with = RenderMonthGrid(2026, 2, true, HolidayLayer{true, &schedule}, 2026);
    const std::vector<std::string> lines = Lines(with);
    // 2026-02-01 is a Sunday: the week of the 8th is the second, that of the 15th the third.
    EXPECT_EQ(Column(lines[4], 6), "14班");
    EXPECT_EQ(Column(lines[6], 2), "17休");
    EXPECT_EQ(Column(lines[8], 1), "23休");
    EXPECT_EQ(Column(lines[8], 2), "24");
    EXPECT_EQ(RenderMonthGrid(2026, 2, true, HolidayLayer{false, &schedule}, 2026), RenderMonthGrid(2026, 2));
}

// The window's notice, with the terminal's way to update, in the locale's language.
TEST(MonthGrid, AMissingScheduleOfTheNextYearIsSaidBelowTheGrid) {
    const holidays::HolidaySchedule schedule = SpringFestival2026();
    platform::SetMessageLanguage(platform::MessageLanguage::Chinese);
    const std::string next = RenderMonthGrid(2027, 2, true, HolidayLayer{true, &schedule}, 2026);
    platform::SetMessageLanguage(platform::MessageLanguage::English);
    const std::string english = RenderMonthGrid(2027, 2, true, HolidayLayer{true, &schedule}, 2026);
    platform::SetMessageLanguage(platform::LocaleMessageLanguage());
    EXPECT_NE(next.find("\n尚未载入2027年的节假日安排，可用 qelmora-cal holidays update 更新。\n"), std::string::npos) << next;
    EXPECT_EQ(next.find("托盘"), std::string::npos) << next;
    EXPECT_NE(english.find("\nThe holiday schedule of 2027 is not loaded; update it with qelmora-cal holidays update.\n"),
              std::string::npos)
        << english;
    EXPECT_EQ(RenderMonthGrid(2005, 2, true, HolidayLayer{true, &schedule}, 2026), RenderMonthGrid(2005, 2));
}

}  // namespace
}  // namespace qelmora::cli
