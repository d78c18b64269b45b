#include "engine/traditional_festivals.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

struct Date {
    int year, month, day;
};


template <typename Visit>
void ForEachDay(int fromYear, int toYear, Visit visit) {
    for (int year = fromYear; year <= toYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) visit(Date{year, month, day});
        }
    }
}

// Festival dates as the Hong Kong Observatory's conversion tables give their lunar dates.
TEST(TraditionalFestivals, FallOnTheirLunarDatesAndTheTermOfQingming) {
    struct Row {
        Date date;
        std::string festival;
    };
    const std::vector<Row> rows{
        {{2026, 2, 16}, "除夕"},    // 廿九: 腊月 of lunar 2025 has 29 days
        {{2026, 2, 17}, "春节"},
        {{2026, 2, 14}, ""},        // 情人节 is not a traditional festival
        {{2026, 2, 15}, ""},        // 廿八
        {{2024, 2, 9}, "除夕"},     // 三十 of a 30-day 腊月
        {{2024, 2, 8}, ""},         // its 廿九
        {{2024, 2, 10}, "春节"},
        {{2026, 3, 3}, "元宵节"},
        {{2026, 3, 20}, "龙抬头"},
        {{2026, 4, 5}, "清明节"},   // the term 清明
        {{2026, 4, 4}, ""},         // not the fixed 4 April
        {{2012, 4, 4}, "清明节"},   // the term on 4 April
        {{2028, 5, 28}, "端午节"},
        {{2028, 6, 27}, ""},        // 闰五月初五: a leap month repeats no festival
        {{2026, 8, 19}, "七夕节"},
        {{2026, 8, 27}, "中元节"},
        {{2026, 9, 25}, "中秋节"},
        {{2026, 10, 18}, "重阳节"},
        {{2026, 1, 26}, "腊八节"},
        {{2026, 2, 10}, "小年"},
        {{1901, 1, 27}, "腊八节"},  // lunar 1900, before the tables' first new year
        {{1901, 2, 18}, "除夕"},    // 三十 of lunar 1900's 腊月
        {{1901, 2, 19}, "春节"},
        {{2050, 12, 31}, ""},       // 冬月十八; the next day still lies in lunar 2050
        {{1900, 12, 31}, ""},       // outside the calendar's years
        {{2051, 1, 1}, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TraditionalFestivalName(row.date.year, row.date.month, row.date.day), row.festival)
            << row.date.year << "-" << row.date.month << "-" << row.date.day;
    }
}

TEST(TraditionalFestivals, EachComesOnceAYearAndNeverInALeapMonth) {
    const std::vector<std::string> oncePerGregorianYear{"春节", "除夕", "元宵节", "龙抬头", "清明节",
                                                        "端午节", "七夕节", "中元节", "中秋节", "重阳节"};
    std::map<int, std::map<std::string, int>> byGregorianYear;
    std::map<int, std::map<std::string, int>> byLunarYear;
    ForEachDay(1901, 2050, [&](const Date& date) {
        const std::string name = TraditionalFestivalName(date.year, date.month, date.day);
        if (name.empty()) return;
        const LunarDate lunar = ToLunar({date.year, date.month, date.day});
        ++byGregorianYear[date.year][name];
        ++byLunarYear[lunar.year][name];
        if (lunar.isLeapMonth) {
            EXPECT_EQ(name, "清明节") << date.year << "-" << date.month << "-" << date.day;
        }
        if (name == "清明节") {
            EXPECT_EQ(SolarTermName(SolarTermOn({date.year, date.month, date.day})), "清明");
        }
        if (name == "除夕") {
            const LunarDate next = date.day < DaysInMonth(date.year, date.month)
                                       ? ToLunar({date.year, date.month, date.day + 1})
                                       : ToLunar({date.month == 12 ? date.year + 1 : date.year,
                                                  date.month == 12 ? 1 : date.month + 1, 1});
            EXPECT_EQ(next.month, 1) << date.year;
            EXPECT_EQ(next.day, 1) << date.year;
            EXPECT_TRUE(lunar.day == 29 || lunar.day == 30) << date.year;
        }
    });
    for (int year = 1901; year <= 2050; ++year) {
        for (const std::string& name : oncePerGregorianYear) EXPECT_EQ(byGregorianYear[year][name], 1) << year << " " << name;
    }
    // 腊八节 and 小年 may fall in late December or in January: counted by lunar year, of which
    // 1901 to 2049 lie whole in the calendar.
    for (int lunarYear = 1901; lunarYear <= 2049; ++lunarYear) {
        EXPECT_EQ(byLunarYear[lunarYear]["腊八节"], 1) << lunarYear;
        EXPECT_EQ(byLunarYear[lunarYear]["小年"], 1) << lunarYear;
    }
}

TEST(TraditionalFestivals, TheDaysFestivalsPutTheTraditionalOneFirstWhenTheLayerIsOn) {
    struct Row {
        Date date;
        std::vector<std::string> on;
        std::vector<std::string> off;
    };
    const std::vector<Row> rows{
        {{2010, 2, 14}, {"春节", "情人节"}, {"情人节"}},  // both on one day
        {{2026, 2, 14}, {"情人节"}, {"情人节"}},
        {{2026, 2, 17}, {"春节"}, {}},
        {{2026, 4, 4}, {}, {"清明节"}},                   // the fixed date gives way to the term
        {{2026, 4, 5}, {"清明节"}, {}},
        {{2012, 4, 4}, {"清明节"}, {"清明节"}},           // never named twice
        {{2026, 10, 1}, {"国庆节"}, {"国庆节"}},
        {{2026, 10, 2}, {}, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FestivalsOfDay(row.date.year, row.date.month, row.date.day, true), row.on)
            << row.date.year << "-" << row.date.month << "-" << row.date.day;
        EXPECT_EQ(FestivalsOfDay(row.date.year, row.date.month, row.date.day, false), row.off)
            << row.date.year << "-" << row.date.month << "-" << row.date.day;
    }
}

}  // namespace
}  // namespace qelmora
