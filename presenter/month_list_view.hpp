#pragma once

#include <vector>

#include "reminders/month_reminder_list.hpp"

// What the month's list asks of its dialog: show the rows with one selected, and say which row is
// selected now.
namespace qelmora::presenter {

class MonthListView {
public:
    virtual ~MonthListView() = default;

    // The rows by date; rowToSelect -1: none (the month holds no reminder: the empty text instead).
    virtual void ShowRows(const std::vector<reminders::MonthReminderRow>& rows, int rowToSelect) = 0;
    // The row selected now; -1: none.
    [[nodiscard]] virtual int SelectedRow() const = 0;
};

}  // namespace qelmora::presenter
