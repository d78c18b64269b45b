/*
 * Checks the days on which the 24 solar terms fall, their numbers and their names. Each month's
 * two term days are compared with known rows, and the term of a date with known dates. Terms are
 * numbered from 小寒 in January, so month m has terms 2m - 1 and 2m; 0 stands for no term or no day.
 */
#include "engine/solar_terms.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qelmora {
namespace {

TEST(SolarTerms, TermOnDate) {
    struct Row { std::uint16_t year, month, day, term; };
    // 4 April 2012 is the first term of month 4, so its number is 2 * 4 - 1 = 7. Term 24 falls on
    // 21, 22 or 23 December in these rows.
    for (const Row row : {Row{2011, 12, 22, 24}, {2012, 2, 4, 3}, {2012, 2, 5, 0}, {2012, 4, 4, 7},
                          {2012, 6, 21, 12}, {2012, 6, 20, 0}, {1901, 1, 6, 1}, {2050, 12, 22, 24},
                          {1951, 12, 23, 24}, {2021, 12, 21, 24}}) {
        EXPECT_EQ(SolarTermOnDate(row.year, row.month, row.day), row.term)
            << row.year << "-" << row.month << "-" << row.day;
    }
}

// Rows of the term table whose bytes are known: (first, second) days for January to December.
TEST(SolarTerms, TellingRows) {
    struct Row { std::uint16_t year; std::array<std::uint16_t, 24> days; };
    const std::array<Row, 3> rows{{
        {1901, {6, 21, 4, 19, 6, 21, 5, 21, 6, 22, 6, 22, 8, 23, 8, 24, 8, 24, 9, 24, 8, 23, 8, 22}},
        {2011, {6, 20, 4, 19, 6, 21, 5, 20, 6, 21, 6, 22, 7, 23, 8, 23, 8, 23, 8, 24, 8, 23, 7, 22}},
        {2012, {6, 21, 4, 19, 5, 20, 4, 20, 5, 20, 5, 21, 7, 22, 7, 23, 7, 22, 8, 23, 7, 22, 7, 21}},
    }};
    for (const Row& row : rows) {
        for (std::uint16_t month = 1; month <= 12; ++month) {
            // The days lie in pairs: December's are at 2 * 11 = 22 and 23.
            EXPECT_EQ(FirstTermDay(row.year, month), row.days[2 * (month - 1)]) << row.year << "-" << month;
            EXPECT_EQ(SecondTermDay(row.year, month), row.days[2 * (month - 1) + 1]) << row.year << "-" << month;
        }
    }
}

TEST(SolarTerms, Names) {
    EXPECT_EQ(SolarTermName(1), "小寒");
    EXPECT_EQ(SolarTermName(12), "夏至");
    EXPECT_EQ(SolarTermName(24), "冬至");
    EXPECT_EQ(SolarTermName(0), "");
    EXPECT_EQ(SolarTermName(25), "");
    EXPECT_EQ(SolarTermName(65535), "");
}

TEST(SolarTerms, OutsideTheTableNoDayAndNoTerm) {
    struct Row { std::uint16_t year, month; };
    for (const Row row : {Row{1900, 12}, {2051, 1}, {0, 1}, {2012, 0}, {2012, 13}}) {
        EXPECT_EQ(FirstTermDay(row.year, row.month), 0) << row.year << "-" << row.month;
        EXPECT_EQ(SecondTermDay(row.year, row.month), 0) << row.year << "-" << row.month;
        // Day 0 is included because the term days of such a month are 0 too: a bare comparison of
        // the two would report a term.
        for (std::uint16_t day = 0; day <= 31; ++day) {
            EXPECT_EQ(SolarTermOnDate(row.year, row.month, day), 0) << row.year << "-" << row.month << "-" << day;
        }
    }
}

}  // namespace
}  // namespace qelmora
