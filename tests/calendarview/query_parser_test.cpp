/*
 * Feeds typed year and month texts to ParseQuery, which yields a ShownMonth or nullopt. Accepted
 * rows compare the whole result, the two numbers and the two caption texts alike, so a right
 * number with a wrong caption still fails.
 */
#include "calendarview/query_parser.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qelmora {
namespace {

TEST(QueryParser, AcceptsNumbersInRangeWithBlanksAroundThem) {
    struct Row {
        std::string year, month;
        ShownMonth shown;
    };
    // Outer blanks go from the caption as well as from the number: " 2013 " becomes 2013 with the
    // caption "2013". 1901 and 2050 are the accepted ends.
    const std::vector<Row> rows{
        {"2013", "2", ShownMonth{2013, 2, "2013", "2"}},
        {"2012", "03", ShownMonth{2012, 3, "2012", "03"}},  // the leading zero stays in the caption
        {"1901", "1", ShownMonth{1901, 1, "1901", "1"}},
        {"2050", "12", ShownMonth{2050, 12, "2050", "12"}},
        {" 2013 ", "\t3", ShownMonth{2013, 3, "2013", "3"}},
        {"\u30002013\u3000", "3\u3000", ShownMonth{2013, 3, "2013", "3"}},  // ideographic blanks
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseQuery(row.year, row.month), std::optional(row.shown)) << "[" << row.year << "][" << row.month << "]";
    }
}

TEST(QueryParser, RefusesAnythingButANumberInRange) {
    struct Row {
        std::string year, month;
    };
    // 1900 and 2051 lie one step outside the years, 0 and 13 outside the months. The twenty-digit
    // year is too big even for 64 bits and must be refused, not wrapped.
    const std::vector<Row> rows{
        {"", ""},          {"2013", ""},     {"", "3"},          {"   ", "3"},      {"abcd", "3"},
        {"2013", "x"},     {"20 13", "3"},   {"+2013", "3"},     {"2013", "-1"},   {"２０１３", "3"},
        {"1900", "12"},    {"2051", "1"},    {"2012", "0"},      {"2012", "13"},   {"99999999999999999999", "1"},
        {"2012.0", "3"},   {"0x7dc", "3"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseQuery(row.year, row.month), std::nullopt) << "[" << row.year << "][" << row.month << "]";
    }
}

}  // namespace
}  // namespace qelmora
