#include "presenter/month_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The month's list of reminders behind its view: its caption and rows from the stored reminders,
// opening a row's editor and showing the rows again, and which row stays selected.
namespace qelmora::presenter {
namespace {

class FakeMonthListView : public MonthListView {
public:
    std::vector<std::vector<std::string>> shownNotes;  // the notes of each showing
    std::vector<int> selections;
    int selected = -1;

    void ShowRows(const std::vector<reminders::MonthReminderRow>& rows, int rowToSelect) override {
        std::vector<std::string> notes;
        for (const reminders::MonthReminderRow& row : rows) notes.push_back(row.note);
        shownNotes.push_back(notes);
        selections.push_back(rowToSelect);
        selected = rowToSelect;
    }
    [[nodiscard]] int SelectedRow() const override { return selected; }
};

// Attached, the view gets the rows with the first selected; after a row's editor deleted its
// reminder, the rows again, the selection where it was as far as rows remain.
TEST(MonthList, ShowsItsRowsAndShowsThemAgainAfterARowsEditor) {
    std::vector<reminders::StoredReminder> stored{{"03月08日", "10,a"}, {"03月09日", "10,b"}, {"04月01日", "10,d"}};
    std::vector<std::string> editorsOn;
    MonthList list(2012, 3, [&stored] { return stored; }, [&](const reminders::CalendarDate& date) {
        editorsOn.push_back(std::to_string(date.month) + "/" + std::to_string(date.day));
        stored.erase(stored.begin() + 1);  // the user deletes 03月09日's reminder
    });
    FakeMonthListView view;
    list.Attach(view);
    view.selected = 1;
    EXPECT_TRUE(list.OpenRow(1));
    EXPECT_FALSE(list.OpenRow(5));
    EXPECT_FALSE(list.OpenRow(-1));
    EXPECT_EQ(editorsOn, (std::vector<std::string>{"3/9"}));
    EXPECT_EQ(view.shownNotes, (std::vector<std::vector<std::string>>{{"a", "b"}, {"a"}}));
    EXPECT_EQ(view.selections, (std::vector<int>{0, 0}));
    EXPECT_EQ(list.Caption(), "2012年3月的提醒");
}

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
    FakeMonthListView view;
    list.Attach(view);
    EXPECT_EQ(view.selections, (std::vector<int>{-1})) << "no row to select";
}

}  // namespace
}  // namespace qelmora::presenter
