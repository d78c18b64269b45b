#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "presenter/month_list_view.hpp"
#include "reminders/month_reminder_list.hpp"
#include "reminders/reminder_store.hpp"

// The list of one month's reminders (显示当月提醒): its caption, its rows by date, and opening
// the reminder editor on a row's date, after which the rows are read again.
namespace qelmora::presenter {

class MonthList {
public:
    using ListReminders = std::function<std::vector<reminders::StoredReminder>()>;
    using OpenEditor = std::function<void(const reminders::CalendarDate&)>;

    MonthList(int year, int month, ListReminders listReminders, OpenEditor openEditor);

    // The rows' columns: date, kind, hour, note.
    static constexpr std::array<std::string_view, 4> kHeadings{"日期", "类型", "时段", "提醒语"};

    [[nodiscard]] std::string Caption() const;
    [[nodiscard]] static std::string EmptyText();
    // The dialog that shows the list: it gets the rows at once.
    void Attach(MonthListView& view);
    // Reads the reminders, computes the month's rows and shows them, the selection kept.
    const std::vector<reminders::MonthReminderRow>& Reload();
    [[nodiscard]] const std::vector<reminders::MonthReminderRow>& Rows() const { return rows_; }
    // Opens the editor on the row's date and reads and shows the rows again; false for no such row.
    bool OpenRow(int row);
    // The row to select once the rows were read again: where the selection was (none: the first),
    // as far as rows remain; -1 when there are none.
    [[nodiscard]] int RowToSelect(int selectedBefore) const;

private:
    int year_;
    int month_;
    ListReminders listReminders_;
    OpenEditor openEditor_;
    std::vector<reminders::MonthReminderRow> rows_;
    MonthListView* view_ = nullptr;
};

}  // namespace qelmora::presenter
