/*
 * Takes stored reminders through MarkReminderDays into a computed MonthView, then reads the marks
 * and tips back from its cells. A reminder is stored under a solar or a lunar key without a year,
 * so the shown month decides which day it falls on. The last two tests cover the text helpers that
 * build a cell's tooltip and shorten a note.
 */
#include "calendarview/reminder_marks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora {
namespace {

using reminders::StoredReminder;

// The days of a month whose cells carry a mark.
std::vector<int> MarkedDays(const MonthView& view, int year, int month) {
    std::vector<int> days;
    for (int cell = 0; cell < kDayCellCount; ++cell) {
        if (!view.cells[static_cast<std::size_t>(cell)].reminderMark) continue;
        // A mark on a cell that holds no day of this month is reported as -1, so it fails the
        // comparison instead of going unnoticed.
        days.push_back(DayAtCell(year, month, cell).value_or(-1));
    }
    return days;
}

TEST(ReminderMarksTest, MarksTheDaysWhoseSolarOrLunarKeyIsStored) {
    struct Row {
        const char* name;
        int year;
        int month;
        std::vector<StoredReminder> stored;
        std::vector<int> days;
    };
    const std::vector<Row> rows = {
        {"solar", 2012, 3, {{"03月08日", "10,x"}}, {8}},
        {"lunar: 二月十六 of 2012 is 8 March", 2012, 3, {{"二月十六", "10,x"}}, {8}},
        // 2023 repeats its second lunar month: 二月初十 is 1 March and again 31 March.
        {"lunar, with the leap month's day", 2023, 3, {{"二月初十", "17,x"}}, {1, 31}},
        {"02月29日 in a leap year", 2024, 2, {{"02月29日", "00,x"}}, {29}},
        {"02月29日 in a common year", 2023, 2, {{"02月29日", "00,x"}}, {}},
        {"无提醒 and other keys mark nothing", 2012, 3, {{"03月08日", "无提醒"}, {"生日", "10,x"}}, {}},
        {"other months' reminders mark nothing", 2012, 4, {{"03月08日", "10,x"}}, {}},
    };
    for (const Row& row : rows) {
        // The view and the marking call must be given the same month, since the cells are filled
        // for that month before the marks are laid over them.
        MonthView view = ComputeMonthView(ShownMonth::Of(row.year, row.month), 1);
        MarkReminderDays(view, ShownMonth::Of(row.year, row.month), row.stored);
        EXPECT_EQ(MarkedDays(view, row.year, row.month), row.days) << row.name;
    }
}

TEST(ReminderMarksTest, TipsListTheDaysNotesSolarFirstAndMarksFollowTheStore) {
    const ShownMonth march2012 = ShownMonth::Of(2012, 3);
    MonthView view = ComputeMonthView(march2012, 1);
    // The 8th lies seven cells after the 1st, wherever the month begins in the grid.
    const std::size_t eighth = static_cast<std::size_t>(FirstDayCell(2012, 3) + 7);
    // Both keys name 8 March 2012. The lunar one is stored first, yet the solar note leads the
    // tip, and the lunar note loses its second line to "…".
    MarkReminderDays(view, march2012, {{"二月十六", "10,农历\n第二行"}, {"03月08日", "12,阳历的提醒"}});
    EXPECT_TRUE(view.cells[eighth].reminderMark);
    EXPECT_EQ(view.cells[eighth].reminderTip, "提醒：阳历的提醒\n提醒：农历…");

    // The same view is marked again with nothing stored: the old mark and tip must be cleared, not
    // merely left without additions.
    MarkReminderDays(view, march2012, {});
    EXPECT_FALSE(view.cells[eighth].reminderMark);
    EXPECT_EQ(view.cells[eighth].reminderTip, "");
}

TEST(ReminderMarksTest, TooltipPutsTheDaysOwnTextsBeforeTheReminderLines) {
    struct Row {
        const char* own;  // the festivals and the seasonal hint
        const char* tip;
        const char* tooltip;
    };
    const Row rows[] = {
        {"", "", ""},
        {"三九第4天", "", "三九第4天"},
        {"", "提醒：买菜", "提醒：买菜"},
        {"三九第4天", "提醒：买菜", "三九第4天\n提醒：买菜"},
        {"除夕\n三九第4天", "提醒：买菜", "除夕\n三九第4天\n提醒：买菜"},
    };
    // The line break appears only between two non-empty parts, so neither part alone gains a blank
    // line.
    for (const Row& row : rows) {
        DayCellView cell;
        cell.tooltip = row.own;
        cell.reminderTip = row.tip;
        EXPECT_EQ(DayCellTooltip(cell), row.tooltip) << row.own << "|" << row.tip;
    }
}

TEST(ReminderMarksTest, ShortensANoteToItsFirstLine) {
    // Twenty characters pass whole; the twenty-first is replaced by "…". The count is of
    // characters, not bytes, as each of these takes three bytes in UTF-8.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"短", "短"},
        {"一二三四五六七八九十一二三四五六七八九十", "一二三四五六七八九十一二三四五六七八九十"},
        {"一二三四五六七八九十一二三四五六七八九十多", "一二三四五六七八九十一二三四五六七八九十…"},
        {"first\r\nsecond", "first…"},
        {"", ""},
    };
    for (const auto& [note, shown] : rows) EXPECT_EQ(ShortenedNote(note), shown) << note;
}

}  // namespace
}  // namespace qelmora
