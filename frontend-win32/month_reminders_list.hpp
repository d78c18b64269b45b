#pragma once

#include <windows.h>

#include <vector>

#include "presenter/month_list.hpp"
#include "presenter/month_list_view.hpp"

// The list of the shown month's reminders, opened from the tray menu: a row per occurrence (date,
// kind, hour, note), or a line saying the month holds none. Enter on a row or a double-click opens
// the reminder editor on that row's date; the list is read again when the editor has closed. It
// only shows what its presenter computes.
namespace qelmora::win32ui {

inline constexpr int kMonthListRowsId = 301;
inline constexpr int kMonthListEmptyId = 302;
inline constexpr int kMonthListCloseId = IDCANCEL;

class MonthRemindersList : public presenter::MonthListView {
public:
    explicit MonthRemindersList(presenter::MonthList& list);
    MonthRemindersList(const MonthRemindersList&) = delete;
    MonthRemindersList& operator=(const MonthRemindersList&) = delete;

    // Shows the list and returns when it is closed.
    void ShowModal(HWND owner);

    [[nodiscard]] HWND Handle() const { return dialog_; }
    [[nodiscard]] HWND Rows() const { return GetDlgItem(dialog_, kMonthListRowsId); }
    [[nodiscard]] HWND EmptyText() const { return GetDlgItem(dialog_, kMonthListEmptyId); }

    // The view the list drives.
    void ShowRows(const std::vector<reminders::MonthReminderRow>& rows, int rowToSelect) override;
    [[nodiscard]] int SelectedRow() const override;

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildControls();
    void Layout();
    void FitNoteColumn(UINT dpi);

    presenter::MonthList& list_;
    HWND dialog_ = nullptr;
};

}  // namespace qelmora::win32ui
