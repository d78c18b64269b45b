#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presenter/month_list.hpp"

// The month's list behind its view: the rows it is shown, the selection it keeps, and the rows
// shown again after a row's editor.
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

// After the editor changed the rows, the selection stays where it was, as far as rows remain.
TEST(MonthListSelection, StaysWhereItWasAsFarAsRowsRemain) {
    std::vector<reminders::StoredReminder> stored{{"03月08日", "10,a"}, {"03月09日", "10,b"}, {"03月10日", "10,c"}};
    MonthList list(2012, 3, [&stored] { return stored; }, {});
    list.Reload();
    EXPECT_EQ(list.RowToSelect(-1), 0);
    EXPECT_EQ(list.RowToSelect(1), 1);
    EXPECT_EQ(list.RowToSelect(7), 2);
    stored.clear();
    list.Reload();
    EXPECT_EQ(list.RowToSelect(1), -1);
    FakeMonthListView view;
    list.Attach(view);
    EXPECT_EQ(view.selections, (std::vector<int>{-1}));
}

}  // namespace
}  // namespace qelmora::presenter
