#pragma once

#include <QDialog>

#include "presenter/month_list.hpp"
#include "presenter/month_list_view.hpp"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qelmora {

// The list of the reminders that fall in one month (显示当月提醒): date, kind, hour and note per
// row, by date. Double-click or Enter on a row asks for the reminder editor on that row's date;
// Escape or 关 闭 closes the list. It only shows the rows its presenter computes.
class MonthRemindersDialog : public QDialog, public presenter::MonthListView {
public:
    explicit MonthRemindersDialog(presenter::MonthList& list, QWidget* parent = nullptr);

    QTreeWidget* Rows;
    QLabel* EmptyLabel;  // shown instead of the rows when the month holds no reminder
    QPushButton* CloseButton;

    // The view the list drives.
    void ShowRows(const std::vector<reminders::MonthReminderRow>& rows, int rowToSelect) override;
    [[nodiscard]] int SelectedRow() const override;

private:
    presenter::MonthList& list_;
};

}  // namespace qelmora
