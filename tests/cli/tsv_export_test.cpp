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

TEST(TsvExport, DetailPanelColumnsComeLast) {
    const std::vector<std::string> lines = TsvLines({2012, 3, 8}, {2012, 3, 8});
    ASSERT_EQ(lines.size(), 2u);
    const std::string headerTail = "\thint\tyear_name\tmonth_stem_branch\tofficer\tsolar_key\tlunar_key";
    EXPECT_EQ(lines[0].substr(lines[0].size() - headerTail.size()), headerTail);
    const std::string rowTail = "\t壬辰龙年\t癸卯月\t除\t03月08日\t二月十六";
    EXPECT_EQ(lines[1].substr(lines[1].size() - rowTail.size()), rowTail) << lines[1];
    // The year name changes at 立春, not at the lunar new year.
    const std::vector<std::string> beforeSpring = TsvLines({2012, 2, 3}, {2012, 2, 4});
    EXPECT_NE(beforeSpring[1].find("\t辛卯兔年\t辛丑月\t"), std::string::npos) << beforeSpring[1];
    EXPECT_NE(beforeSpring[2].find("\t壬辰龙年\t壬寅月\t"), std::string::npos) << beforeSpring[2];
}

TEST(TsvExport, WholeRangeHasOneLineADay) {
    EXPECT_EQ(TsvLines({1901, 1, 1}, {2050, 12, 31}).size(), 54787u + 1);
}

}  // namespace
}  // namespace qelmora::cli
