#include "cli/tsv_export.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace qelmora::cli {
namespace {

std::vector<std::string> TsvLines(Date from, Date to) {
    std::ostringstream out;
    WriteTsv(out, from, to);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The thirteen almanac columns come last; the columns before them are checked without them.
constexpr int kAlmanacColumns = 13;

std::string WithoutAlmanacColumns(const std::string& line) {
    std::size_t end = line.size();
    for (int column = 0; column < kAlmanacColumns; ++column) end = line.rfind('\t', end - 1);
    return line.substr(0, end);
}

TEST(TsvExport, HeaderAndRows) {
    const std::vector<std::string> lines = TsvLines({2020, 7, 22}, {2020, 7, 22});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, lines[0].find("\thint") + 5),
              "date\tweekday\tlunar_year\tlunar_month\tlunar_day\tleap\tterm\tterm_name\tday_stem_branch\tfestival\thint");
    EXPECT_EQ(lines[1].substr(0, lines[1].find("头伏第七天") + 15),
              "2020-07-22\t3\t2020\t6\t2\t0\t14\t大暑\t丙寅日\t无\t头伏第七天");
}

TEST(TsvExport, LeapMonthFestivalAndEmptyColumns) {
    const std::vector<std::string> lines = TsvLines({2023, 3, 21}, {2023, 3, 22});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].rfind("2023-03-21\t2\t2023\t2\t30\t0\t6\t春分\t戊寅日\t无\t", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("2023-03-22\t3\t2023\t2\t1\t1\t0\t\t己卯日\t无\t", 0), 0u) << lines[2];
    const std::vector<std::string> newYear = TsvLines({2012, 1, 1}, {2012, 1, 1});
    EXPECT_NE(newYear[1].find("\t元旦\t"), std::string::npos) << newYear[1];
}

TEST(TsvExport, DetailPanelColumnsFollowTheHint) {
    const std::vector<std::string> lines = TsvLines({2012, 3, 8}, {2012, 3, 8});
    ASSERT_EQ(lines.size(), 2u);
    const std::string headerPart = "\thint\tyear_name\tmonth_stem_branch\tofficer\tsolar_key\tlunar_key\t";
    EXPECT_NE(lines[0].find(headerPart), std::string::npos) << lines[0];
    const std::string rowPart = "\t九九第五天\t壬辰龙年\t癸卯月\t除\t03月08日\t二月十六\t";
    EXPECT_NE(lines[1].find(rowPart), std::string::npos) << lines[1];
    // The year name changes at 立春, not at the lunar new year.
    const std::vector<std::string> beforeSpring = TsvLines({2012, 2, 3}, {2012, 2, 4});
    EXPECT_NE(beforeSpring[1].find("\t辛卯兔年\t辛丑月\t"), std::string::npos) << beforeSpring[1];
    EXPECT_NE(beforeSpring[2].find("\t壬辰龙年\t壬寅月\t"), std::string::npos) << beforeSpring[2];
}

// The columns appended last: the lunar month and day as the window shows them, the traditional
// festival of the date and the grid's name line with the traditional layer on. The keys keep
// their stored form (廿十, no 闰). Only the two holiday columns follow, empty without a schedule.
TEST(TsvExport, ShownNamesAndTheTraditionalLayerComeBeforeTheHolidayColumns) {
    const std::vector<std::string> lines = TsvLines({2012, 3, 8}, {2012, 3, 8});
    const std::string headerTail =
        "\tsolar_key\tlunar_key\tlunar_month_name\tlunar_day_name\ttraditional_festival\tname_line"
        "\tholiday_name\tholiday_kind";
    const std::string header = WithoutAlmanacColumns(lines[0]);
    EXPECT_EQ(header.substr(header.size() - headerTail.size()), headerTail);
    struct Row {
        Date date;
        std::string tail;  // lunar_key to name_line
    };
    const std::vector<Row> rows{
        {{2012, 3, 8}, "\t二月十六\t二月\t十六\t\t妇女节"},
        {{2033, 11, 22}, "\t冬月初一\t冬月\t初一\t\t小雪"},  // the term wins over the month name
        {{2033, 11, 23}, "\t冬月初二\t冬月\t初二\t\t初二"},
        {{2033, 12, 22}, "\t冬月初一\t闰冬月\t初一\t\t闰冬月"},  // a leap month shares its month's key
        {{2020, 5, 23}, "\t四月初一\t闰四月\t初一\t\t闰四月"},
        {{2020, 6, 11}, "\t四月廿十\t闰四月\t二十\t\t二十"},
        {{2026, 2, 16}, "\t腊月廿九\t腊月\t廿九\t除夕\t除夕"},
        {{2026, 2, 17}, "\t正月初一\t正月\t初一\t春节\t春节"},
        {{2026, 4, 4}, "\t二月十七\t二月\t十七\t\t十七"},    // the fixed 清明节 stays in festival
        {{2026, 4, 5}, "\t二月十八\t二月\t十八\t清明节\t清明节"},
        {{2028, 6, 27}, "\t五月初五\t闰五月\t初五\t\t初五"},
    };
    for (const Row& row : rows) {
        const std::string line = WithoutAlmanacColumns(TsvLines(row.date, row.date)[1]);
        const std::string tail = row.tail + "\t\t";
        ASSERT_GE(line.size(), tail.size());
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    }
    EXPECT_NE(TsvLines({2026, 4, 4}, {2026, 4, 4})[1].find("\t清明节\t"), std::string::npos);
}

// The almanac's columns, after the holiday's, with the values the almanac window shows.
TEST(TsvExport, TheAlmanacColumnsComeLast) {
    const std::vector<std::string> lines = TsvLines({2026, 12, 17}, {2026, 12, 17});
    ASSERT_EQ(lines.size(), 2u);
    const std::string header = lines[0];
    EXPECT_EQ(header.substr(WithoutAlmanacColumns(header).size()),
              "\tday_nayin\tclash\tsha\tpengzu\tday_god\tday_god_kind\tmansion\tmansion_luck\tfetus_god\txi_shen"
              "\tcai_shen\tpentad\thours");
    EXPECT_EQ(lines[1].substr(WithoutAlmanacColumns(lines[1]).size()),
              "\t海中金\t冲羊(己未)\t煞东\t乙不栽植千株不长 丑不冠带主不还乡\t天德\t黄道\t斗木獬\t吉\t碓磨厕外东南"
              "\t西北\t东北\t荔挺出"
              "\t丙子凶 丁丑凶 戊寅吉 己卯吉 庚辰凶 辛巳吉 壬午凶 癸未凶 甲申吉 乙酉凶 丙戌吉 丁亥吉");
}

TEST(TsvExport, WholeRangeHasOneLineADay) {
    EXPECT_EQ(TsvLines({1901, 1, 1}, {2050, 12, 31}).size(), 54787u + 1);
}

}  // namespace
}  // namespace qelmora::cli

namespace qelmora::cli {
namespace {

TEST(TsvExport, TheLastColumnsNameTheHolidayAndItsKind) {
    holidays::HolidaySchedule schedule;
    schedule.Add({2026, {}, {{{2026, 2, 14}, holidays::DayKind::Work, "春节"}, {{2026, 2, 15}, holidays::DayKind::Off, "春节"}}});
    std::ostringstream out;
    WriteTsv(out, {2026, 2, 13}, {2026, 2, 15}, schedule);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(WithoutAlmanacColumns(line));
    ASSERT_EQ(lines.size(), 4u);
    const auto ending = [](const std::string& line, const std::string& tail) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(ending(lines[0], "\tname_line\tholiday_name\tholiday_kind")) << lines[0];
    EXPECT_TRUE(ending(lines[1], "\t廿六\t\t")) << lines[1];
    EXPECT_TRUE(ending(lines[2], "\t情人节\t春节\twork")) << lines[2];
    EXPECT_TRUE(ending(lines[3], "\t廿八\t春节\toff")) << lines[3];
}

}  // namespace
}  // namespace qelmora::cli
