#pragma once

#include <windows.h>

#include <span>
#include <string_view>

#include "calendarview/window_layout.hpp"
#include "frontend-win32/look.hpp"

// What the program's dialogs and small windows share: controls made from a table, placed from
// the layout table at the window's DPI, a place in the middle of the desktop, and the object a
// dialog procedure serves. Their fonts come from the look's FontCache.
namespace qelmora::win32ui {

// A control to make: its class, identifier, caption (UTF-8, only viewed: it must live until the
// controls are made) and style beside WS_CHILD | WS_VISIBLE.
struct ControlRow {
    const wchar_t* className = L"BUTTON";
    int id = 0;
    std::string_view caption;
    DWORD style = 0;
    DWORD exStyle = 0;
};

// Makes the rows' controls in the table's order, which is the keyboard's order, in font when one
// is given.
void MakeControls(HWND parent, std::span<const ControlRow> rows, HFONT font = nullptr);

// Moves a control to a box of the layout table, scaled to dpi.
void PlaceControl(HWND control, const layout::Box& box, UINT dpi);

// Sizes the window to the layout's outer box at dpi, in the middle of the desktop's work area and
// on top of other windows.
void CentreOnDesktop(HWND window, const layout::Box& outer, UINT dpi);
// The same for a window whose client area, within its frame of its styles, is the layout's box.
void CentreClientOnDesktop(HWND window, const layout::Box& client, UINT dpi);

// The object a dialog procedure serves: kept from WM_INITDIALOG's parameter; null before that.
template <class Owner>
[[nodiscard]] Owner* DialogOwner(HWND dialog, UINT message, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

}  // namespace qelmora::win32ui
