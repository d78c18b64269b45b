#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "reminders/month_reminder_list.hpp"
#include "reminders/reminder_store.hpp"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qelmora {

// The list of the reminders that fall in one month (显示当月提醒): date, kind, hour and note per
// row, by date. Double-click or Enter on a row asks for the reminder editor on that row's date;
// Escape or 关 闭 closes the list. It only shows the rows the reminder list model computes.
class MonthRemindersDialog : public QDialog {
public:
    using ListReminders = std::function<std::vector<reminders::StoredReminder>()>;

    MonthRemindersDialog(int year, int month, ListReminders listReminders, QWidget* parent = nullptr);

    // Called with the date of the row the user opens.
    std::function<void(const reminders::CalendarDate&)> OpenEditorOn;

    // Reads the reminders again and shows the month's rows (after the editor changed them).
    void Reload();

    QTreeWidget* Rows;
    QLabel* EmptyLabel;  // shown instead of the rows when the month holds no reminder
    QPushButton* CloseButton;

private:
    void OpenRow(int row);

    int year_;
    int month_;
    ListReminders listReminders_;
    std::vector<reminders::MonthReminderRow> rows_;
};

}  // namespace qelmora
