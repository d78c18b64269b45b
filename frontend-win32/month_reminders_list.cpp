/*
 * Runs a modal dialog around a virtual list view: the control is given only a row count and asks
 * for each cell's text when it needs it, which is answered from the presenter's Rows(). ShowModal
 * passes the object to Procedure, which records the dialog's handle and hands messages to Handle.
 * On WM_INITDIALOG the controls are built before the presenter is attached, because ShowRows works
 * on those controls. Double-clicks and Enter go back to the presenter as a row index.
 */
#include "frontend-win32/month_reminders_list.hpp"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>

#include "calendarview/month_list_layout.hpp"
#include "frontend-win32/dialog_controls.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/resource_ids.h"
#include "platform/win32/wide_text.hpp"
#include "presenter/editor_view.hpp"

namespace qelmora::win32ui {

using platform::win32::Wide;

MonthRemindersList::MonthRemindersList(presenter::MonthList& list) : list_(list) {}

void MonthRemindersList::ShowModal(HWND owner) {
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_MONTH_REMINDERS), owner, Procedure,
                    reinterpret_cast<LPARAM>(this));
    // DialogBoxParamW returns after the dialog is destroyed, so the old handle is dead. With null
    // here, SelectedRow gives -1 and ShowRows does nothing.
    dialog_ = nullptr;
}

void MonthRemindersList::BuildControls() {
    SetWindowTextW(dialog_, Wide(list_.Caption()).c_str());
    // The empty text is hidden until a month holds no reminder. The button is not the default
    // one: Enter belongs to the rows and must not close the list.
    const std::string emptyText = presenter::MonthList::EmptyText();
    const ControlRow controls[]{
        {WC_LISTVIEWW, kMonthListRowsId, "", WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
         WS_EX_CLIENTEDGE},
        {L"STATIC", kMonthListEmptyId, emptyText, SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX},
        {L"BUTTON", kMonthListCloseId, presenter::kCloseCaption, WS_TABSTOP | BS_PUSHBUTTON},
    };
    MakeControls(dialog_, controls, reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0)));
    ShowWindow(EmptyText(), SW_HIDE);
    HWND rows = Rows();
    ListView_SetExtendedListViewStyle(rows, LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    const UINT dpi = WindowDpi(dialog_);
    for (std::size_t column = 0; column < presenter::MonthList::kHeadings.size(); ++column) {
        // A local copy, because pszText is a pointer to non-const text; it has to live until the
        // column is inserted.
        std::wstring text = Wide(presenter::MonthList::kHeadings[column]);
        LVCOLUMNW heading{};
        heading.mask = LVCF_TEXT | LVCF_WIDTH;
        heading.pszText = text.data();
        heading.cx = Scaled(layout::kMonthListColumnWidths[column], dpi);
        ListView_InsertColumn(rows, static_cast<int>(column), &heading);
    }
    // Comes after the columns are inserted, since fitting the note column reads the widths of the
    // others.
    Layout();
}

void MonthRemindersList::Layout() {
    RECT client{};
    GetClientRect(dialog_, &client);
    const UINT dpi = WindowDpi(dialog_);
    const int margin = Scaled(layout::kMonthListMargin, dpi);
    const int buttonWidth = Scaled(layout::kMonthListCloseButton.width, dpi);
    const int buttonHeight = Scaled(layout::kMonthListCloseButton.height, dpi);
    // Leaves one margin between list and button and one below the button. With a client height of
    // 400, a margin of 10 and a button height of 25, the list ends at 355 and the button starts at
    // 365.
    const int listBottom = client.bottom - 2 * margin - buttonHeight;
    // The rows and the empty text share one rectangle, as ShowRows makes just one of them visible
    // at a time.
    for (int id : {kMonthListRowsId, kMonthListEmptyId}) {
        MoveWindow(GetDlgItem(dialog_, id), margin, margin, client.right - 2 * margin, listBottom - margin, TRUE);
    }
    MoveWindow(GetDlgItem(dialog_, kMonthListCloseId), client.right - margin - buttonWidth, client.bottom - margin - buttonHeight,
               buttonWidth, buttonHeight, TRUE);
    FitNoteColumn(dpi);
}

// The note's column takes the room the other columns leave, less a vertical scroll bar's width
// (there once the rows outgrow the list), so the list never needs a horizontal scroll bar.
void MonthRemindersList::FitNoteColumn(UINT dpi) {
    HWND rows = Rows();
    RECT inside{};
    GetClientRect(rows, &inside);
    int room = inside.right - GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    const int noteColumn = static_cast<int>(layout::kMonthListColumnWidths.size()) - 1;
    // With 600 pixels inside, a scroll bar of 17 and other columns of 100, 80 and 60, the note
    // gets 343. In a narrow list the room can even turn negative; the smallest note width is then
    // used.
    for (int column = 0; column < noteColumn; ++column) room -= ListView_GetColumnWidth(rows, column);
    ListView_SetColumnWidth(rows, noteColumn, std::max(room, Scaled(layout::kMonthListSmallestNoteWidth, dpi)));
}

int MonthRemindersList::SelectedRow() const {
    // The list view also answers -1 when no row is selected, so callers see one value for no
    // dialog and no selection.
    return dialog_ != nullptr ? ListView_GetNextItem(Rows(), -1, LVNI_SELECTED) : -1;
}

// Only the size of shown is used here, while the cells are later read from list_.Rows(), so both
// must describe the same rows.
void MonthRemindersList::ShowRows(const std::vector<reminders::MonthReminderRow>& shown, int rowToSelect) {
    if (dialog_ == nullptr) return;
    HWND rows = Rows();
    // The list asks for the rows' texts as it draws them, from the presenter's rows (LVN_GETDISPINFOW).
    ListView_SetItemCountEx(rows, static_cast<int>(shown.size()), 0);
    const bool empty = shown.empty();
    ShowWindow(rows, empty ? SW_HIDE : SW_SHOW);
    ShowWindow(EmptyText(), empty ? SW_SHOW : SW_HIDE);
    if (!empty) {
        // For a list with rows, rowToSelect must be a real index: the list view takes -1 as all
        // rows.
        ListView_SetItemState(rows, rowToSelect, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        SetFocus(rows);
    } else {
        // The rows are hidden now, so the focus goes to a control that is still visible and can
        // take the keyboard.
        SetFocus(GetDlgItem(dialog_, kMonthListCloseId));
    }
}

INT_PTR CALLBACK MonthRemindersList::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = DialogOwner<MonthRemindersList>(dialog, message, lParam);
    // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG brings the object's pointer;
    // FALSE leaves them to the default handling.
    if (self == nullptr) return FALSE;
    // Set before Handle runs, which already uses dialog_ to build the controls; ShowModal itself
    // gets no handle back from DialogBoxParamW.
    if (message == WM_INITDIALOG) self->dialog_ = dialog;
    return self->Handle(message, wParam, lParam);
}

INT_PTR MonthRemindersList::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        CentreClientOnDesktop(dialog_, layout::kMonthListClient, WindowDpi(dialog_));
        BuildControls();
        list_.Attach(*this);
        return FALSE;  // the focus was set with the rows
    case WM_SIZE:
        Layout();
        return TRUE;
    case WM_NOTIFY: {
        // Each notification structure starts with an NMHDR. The sender and code must be checked
        // before lParam is cast to the larger type.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom != kMonthListRowsId) return FALSE;
        if (header->code == NM_DBLCLK) {
            // iItem is -1 when the double-click hits no row. It is passed on as it is, like the -1
            // that Enter gives without a selection, so OpenRow has to accept it.
            list_.OpenRow(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
            return TRUE;
        }
        if (header->code == LVN_GETDISPINFOW) {
            LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
            const auto at = static_cast<std::size_t>(cell.iItem);
            // The sign is tested as well, because a negative iItem becomes a huge number in at. A
            // request for an index outside the rows leaves the cell's buffer untouched.
            if ((cell.mask & LVIF_TEXT) != 0 && cell.iItem >= 0 && at < list_.Rows().size()) {
                const reminders::MonthReminderRow& row = list_.Rows()[at];
                // The order must match the columns inserted from kHeadings: subitem 2 is the hour.
                // A fifth column needs an entry here too, or at() throws.
                const std::array<const std::string*, 4> texts{&row.dateText, &row.kindText, &row.hourText, &row.noteText};
                // cchTextMax counts the closing null, so a buffer of 260 takes at most 259
                // characters and longer text is cut.
                lstrcpynW(cell.pszText, Wide(*texts.at(static_cast<std::size_t>(cell.iSubItem))).c_str(), cell.cchTextMax);
            }
            return TRUE;
        }
        if (header->code == LVN_GETINFOTIPW) {
            // The note's whole text, where the row shows it on one line.
            auto* tip = reinterpret_cast<NMLVGETINFOTIPW*>(lParam);
            if (tip->iItem >= 0 && static_cast<std::size_t>(tip->iItem) < list_.Rows().size()) {
                const std::wstring note = Wide(list_.Rows()[static_cast<std::size_t>(tip->iItem)].note);
                lstrcpynW(tip->pszText, note.c_str(), tip->cchTextMax);
            }
            return TRUE;
        }
        return FALSE;
    }
    case WM_COMMAND:
        // The dialog turns Enter into IDOK: on the rows it opens the selected one.
        if (LOWORD(wParam) == IDOK) {
            if (GetFocus() == Rows()) list_.OpenRow(ListView_GetNextItem(Rows(), -1, LVNI_SELECTED));
            return TRUE;
        }
        // The identifier equals IDCANCEL, so Escape and the close box arrive here just like the
        // button.
        if (LOWORD(wParam) == kMonthListCloseId) {
            EndDialog(dialog_, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace qelmora::win32ui
