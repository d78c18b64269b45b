#include "presenter/month_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The month's list of reminders: its caption and rows from the stored reminders, opening a row's
// editor and reading the rows again, and which row stays selected.
namespace qelmora::presenter {
namespace {

class MonthListTest : public ::testing::Test {
protected:
    std::vector<reminders::StoredReminder> stored{
        {"09月25日", "10,阳历的"},
        {"03月08日", "12,别的月份"},
        {"八月初四", "17,阴历的\n第二行"},  // 2026-09-14
    };
    std::vector<reminders::CalendarDate> opened;
    MonthList list{2026, 9, [this] { return stored; },
                   [this](const reminders::CalendarDate& date) {
                       opened.push_back(date);
                       stored.pop_back();  // the editor deleted the lunar reminder
                   }};
};

TEST_F(MonthListTest, ShowsTheMonthsRemindersByDate) {
    EXPECT_EQ(list.Caption(), reminders::MonthReminderCaption(2026, 9));
    const std::vector<reminders::MonthReminderRow>& rows = list.Reload();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].dateText, "2026-09-14");
    EXPECT_EQ(rows[0].kindText, "阴历");
    EXPECT_EQ(rows[0].noteText, "阴历的 / 第二行");
    EXPECT_EQ(rows[1].dateText, "2026-09-25");
    EXPECT_EQ(rows[1].kindText, "阳历");
    EXPECT_EQ(&list.Rows(), &rows);
}

TEST_F(MonthListTest, OpeningARowOpensItsDateAndReadsTheRowsAgain) {
    list.Reload();
    EXPECT_FALSE(list.OpenRow(-1));
    EXPECT_FALSE(list.OpenRow(2));
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(list.OpenRow(0));
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].year, 2026);
    EXPECT_EQ(opened[0].month, 9);
    EXPECT_EQ(opened[0].day, 14);
    ASSERT_EQ(list.Rows().size(), 1U) << "read again after the editor closed";
    EXPECT_EQ(list.Rows()[0].dateText, "2026-09-25");
}

TEST_F(MonthListTest, TheSelectionStaysWhereRowsRemain) {
    EXPECT_EQ(list.RowToSelect(0), -1) << "before any rows are read";
    list.Reload();
    struct Case {
        int before;
        int selected;
    };
    for (const Case& row : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{5, 1}}) {
        EXPECT_EQ(list.RowToSelect(row.before), row.selected) << row.before;
    }
}

TEST(MonthListEmptyTest, AMonthWithoutRemindersSaysSo) {
    MonthList list{2026, 2, [] { return std::vector<reminders::StoredReminder>{}; }, nullptr};
    EXPECT_TRUE(list.Reload().empty());
    EXPECT_EQ(MonthList::EmptyText(), "本月没有提醒");
    EXPECT_FALSE(list.OpenRow(0));
}

}  // namespace
}  // namespace qelmora::presenter
