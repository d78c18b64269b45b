#include "calendarview/navigation.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qelmora {
namespace {

struct StepRow {
    ShownMonth from;
    StepDirection direction;
    ShownMonth to;
};

TEST(Navigation, YearStepWrapsAtTheEndsOfTheRangeAndKeepsTheMonth) {
    const std::vector<StepRow> rows{
        {ShownMonth::Of(2050, 6), StepDirection::Up, ShownMonth::Of(1901, 6)},
        {ShownMonth::Of(1901, 6), StepDirection::Down, ShownMonth::Of(2050, 6)},
        {ShownMonth::Of(2012, 3), StepDirection::Up, ShownMonth::Of(2013, 3)},
        {ShownMonth::Of(2012, 3), StepDirection::Down, ShownMonth::Of(2011, 3)},
        // the month panel is not touched: a typed "03" stays
        {ShownMonth{2012, 3, "2012", "03"}, StepDirection::Up, ShownMonth{2013, 3, "2013", "03"}},
    };
    for (const StepRow& row : rows) {
        EXPECT_EQ(StepYear(row.from, row.direction), row.to) << row.from.yearCaption << "-" << row.from.monthCaption;
    }
}

TEST(Navigation, MonthStepCarriesIntoTheYearAndWrapsAtTheEndsOfTheRange) {
    const std::vector<StepRow> rows{
        {ShownMonth::Of(2050, 12), StepDirection::Up, ShownMonth::Of(1901, 1)},
        {ShownMonth::Of(1901, 1), StepDirection::Down, ShownMonth::Of(2050, 12)},
        {ShownMonth::Of(2012, 12), StepDirection::Up, ShownMonth::Of(2013, 1)},
        {ShownMonth::Of(2013, 1), StepDirection::Down, ShownMonth::Of(2012, 12)},
        {ShownMonth::Of(2012, 3), StepDirection::Down, ShownMonth::Of(2012, 2)},
        // a typed "03" is read as 3 and the step writes 4 without a leading zero
        {ShownMonth{2012, 3, "2012", "03"}, StepDirection::Up, ShownMonth::Of(2012, 4)},
    };
    for (const StepRow& row : rows) {
        EXPECT_EQ(StepMonth(row.from, row.direction), row.to) << row.from.yearCaption << "-" << row.from.monthCaption;
    }
}

TEST(Navigation, TodayOutsideTheRangeShowsTheNearestYearOfIt) {
    EXPECT_EQ(ShownMonthOfToday(2012, 3), ShownMonth::Of(2012, 3));
    EXPECT_EQ(ShownMonthOfToday(2051, 7), ShownMonth::Of(2050, 7));
    EXPECT_EQ(ShownMonthOfToday(1899, 2), ShownMonth::Of(1901, 2));
}

}  // namespace
}  // namespace qelmora
