#include "calendarview/navigation.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gregorian.hpp"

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

struct MoveRow {
    const char* name;
    DaySelection from;
    DayMove move;
    DaySelection to;
};

DaySelection Day(int year, int month, int day) { return {ShownMonth::Of(year, month), day}; }

// A day of a month whose panel shows the month as it was typed.
DaySelection TypedDay(int year, int month, const char* monthCaption, int day) {
    DaySelection selection = Day(year, month, day);
    selection.shown.monthCaption = monthCaption;
    return selection;
}

TEST(Navigation, KeyboardMovesOfTheSelectedDay) {
    const LocalDateTime now{2013, 2, 10, 9, 5, 7};
    const std::vector<MoveRow> rows{
        {"next day in the month", Day(2012, 3, 8), DayMove::NextDay, Day(2012, 3, 9)},
        {"previous day in the month", Day(2012, 3, 8), DayMove::PreviousDay, Day(2012, 3, 7)},
        {"next day after a month's end", Day(2012, 1, 31), DayMove::NextDay, Day(2012, 2, 1)},
        {"previous day before a month's start", Day(2012, 3, 1), DayMove::PreviousDay, Day(2012, 2, 29)},
        {"next day after 28 February", Day(2013, 2, 28), DayMove::NextDay, Day(2013, 3, 1)},
        {"next day after a year's end", Day(2012, 12, 31), DayMove::NextDay, Day(2013, 1, 1)},
        {"previous day before a year's start", Day(2013, 1, 1), DayMove::PreviousDay, Day(2012, 12, 31)},
        {"next day after the range wraps", Day(2050, 12, 31), DayMove::NextDay, Day(1901, 1, 1)},
        {"previous day before the range wraps", Day(1901, 1, 1), DayMove::PreviousDay, Day(2050, 12, 31)},
        {"next week in the month", Day(2012, 3, 8), DayMove::NextWeek, Day(2012, 3, 15)},
        {"previous week in the month", Day(2012, 3, 8), DayMove::PreviousWeek, Day(2012, 3, 1)},
        {"next week across a month's end", Day(2012, 2, 25), DayMove::NextWeek, Day(2012, 3, 3)},
        {"previous week across a month's start", Day(2012, 3, 3), DayMove::PreviousWeek, Day(2012, 2, 25)},
        {"next week across the range's end", Day(2050, 12, 28), DayMove::NextWeek, Day(1901, 1, 4)},
        {"previous week across the range's start", Day(1901, 1, 3), DayMove::PreviousWeek, Day(2050, 12, 27)},
        {"next month keeps the day", Day(2012, 3, 8), DayMove::NextMonth, Day(2012, 4, 8)},
        {"next month lowers the day", Day(2012, 1, 31), DayMove::NextMonth, Day(2012, 2, 29)},
        {"previous month lowers the day", Day(2012, 3, 31), DayMove::PreviousMonth, Day(2012, 2, 29)},
        {"next month wraps the range", Day(2050, 12, 31), DayMove::NextMonth, Day(1901, 1, 31)},
        {"previous month wraps the range", Day(1901, 1, 15), DayMove::PreviousMonth, Day(2050, 12, 15)},
        {"today", Day(1901, 1, 15), DayMove::Today, Day(2013, 2, 10)},
        // a typed "03" stays while the day stays in the month, and goes when it leaves
        {"typed caption in the month", TypedDay(2012, 3, "03", 8), DayMove::NextDay, TypedDay(2012, 3, "03", 9)},
        {"typed caption left behind", TypedDay(2012, 3, "03", 31), DayMove::NextDay, Day(2012, 4, 1)},
    };
    for (const MoveRow& row : rows) {
        const DaySelection to = MoveSelection(row.from, row.move, now);
        EXPECT_EQ(to, row.to) << row.name << ": got " << to.shown.yearCaption << "-" << to.shown.monthCaption << "-"
                              << to.day;
    }
}

TEST(Navigation, TodayOutsideTheRangeIsLoweredIntoTheNearestYear) {
    EXPECT_EQ(MoveSelection(Day(2012, 3, 8), DayMove::Today, {2052, 2, 29, 0, 0, 0}), Day(2050, 2, 28));
    EXPECT_EQ(MoveSelection(Day(2012, 3, 8), DayMove::Today, {1899, 12, 31, 0, 0, 0}), Day(1901, 12, 31));
}

// A day at a time through the whole range visits every day once, in order, and comes back.
TEST(Navigation, DayMovesSweepTheWholeRange) {
    DaySelection forward = Day(1901, 1, 1);
    DaySelection backward = Day(1901, 1, 1);
    int days = 0;
    do {
        const DaySelection next = MoveSelection(forward, DayMove::NextDay, {});
        ASSERT_EQ(MoveSelection(next, DayMove::PreviousDay, {}), forward) << days;
        const bool sameMonth = next.shown == forward.shown;
        ASSERT_EQ(next.day, sameMonth ? forward.day + 1 : 1) << days;
        forward = next;
        backward = MoveSelection(backward, DayMove::PreviousDay, {});
        ++days;
    } while (forward != Day(1901, 1, 1) && days < 60000);
    EXPECT_EQ(days, SolarDayDiff(2050, 12, 31, 1901, 1, 1) + 1);
    EXPECT_EQ(backward, Day(1901, 1, 1));
}

}  // namespace
}  // namespace qelmora
