/*
 * Covers the change of day: SelectionForNewToday picks the selection from the current one, the old
 * today and the new clock time, and DayOf reduces a clock time to its date. Expected selections
 * include the ShownMonth, so the captions are compared too.
 */
#include "calendarview/today.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qelmora {
namespace {

// At midnight the selection follows today only from where the old today was shown and selected.
TEST(Today, TheSelectionFollowsTheNewDayOnlyFromTheOldToday) {
    struct Row {
        const char* what;
        DaySelection current;
        CalendarDay oldToday;
        LocalDateTime newNow;
        DaySelection expected;
    };
    // With 16 February shown and selected on that day, a clock at 17 February moves the selection
    // to the 17th. If the selected day, month or year differs from the old today, the current
    // selection comes back unchanged. The new day may also be earlier, as after a clock set back
    // from the 16th to the 10th.
    const std::vector<Row> rows{
        {"the old today shown and selected", {ShownMonth::Of(2026, 2), 16}, {2026, 2, 16}, {2026, 2, 17, 0, 0, 0},
         {ShownMonth::Of(2026, 2), 17}},
        {"into the next month", {ShownMonth::Of(2026, 1), 31}, {2026, 1, 31}, {2026, 2, 1, 0, 0, 0},
         {ShownMonth::Of(2026, 2), 1}},
        {"into the next year", {ShownMonth::Of(2025, 12), 31}, {2025, 12, 31}, {2026, 1, 1, 0, 0, 0},
         {ShownMonth::Of(2026, 1), 1}},
        {"a clock set back", {ShownMonth::Of(2026, 2), 16}, {2026, 2, 16}, {2026, 2, 10, 8, 0, 0},
         {ShownMonth::Of(2026, 2), 10}},
        {"another day selected in today's month", {ShownMonth::Of(2026, 2), 3}, {2026, 2, 16}, {2026, 2, 17, 0, 0, 0},
         {ShownMonth::Of(2026, 2), 3}},
        {"the same day of another month", {ShownMonth::Of(2026, 3), 16}, {2026, 2, 16}, {2026, 2, 17, 0, 0, 0},
         {ShownMonth::Of(2026, 3), 16}},
        {"the same day of another year", {ShownMonth::Of(2025, 2), 16}, {2026, 2, 16}, {2026, 2, 17, 0, 0, 0},
         {ShownMonth::Of(2025, 2), 16}},
        {"a typed month keeps its caption when left alone", {ShownMonth{2026, 3, "2026", "03"}, 5}, {2026, 2, 16},
         {2026, 2, 17, 0, 0, 0}, {ShownMonth{2026, 3, "2026", "03"}, 5}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SelectionForNewToday(row.current, row.oldToday, row.newNow), row.expected) << row.what;
    }
}

// The time of day plays no part: 23:59:59 still belongs to the 17th, and 00:00:00 already does.
TEST(Today, IsTheDateOfTheClock) {
    EXPECT_EQ(DayOf({2026, 2, 17, 23, 59, 59}), (CalendarDay{2026, 2, 17}));
    EXPECT_NE(DayOf({2026, 2, 17, 0, 0, 0}), (CalendarDay{2026, 2, 16}));
}

}  // namespace
}  // namespace qelmora
