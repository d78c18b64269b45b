#include "frontend-win32/dialog_controls.hpp"

#include "frontend-win32/look.hpp"
#include "frontend-win32/wide.hpp"

namespace qelmora::win32ui {

void MakeControls(HWND parent, std::span<const ControlRow> rows, HFONT font) {
    for (const ControlRow& row : rows) {
        HWND control = CreateWindowExW(row.exStyle, row.className, Wide(row.caption).c_str(), WS_CHILD | WS_VISIBLE | row.style,
                                       0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                                       GetModuleHandleW(nullptr), nullptr);
        if (font != nullptr) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

void PlaceControl(HWND control, const layout::Box& box, UINT dpi) {
    const RECT place = Scaled(box, dpi);
    SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CentreOnDesktop(HWND window, const layout::Box& outer, UINT dpi) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = Scaled(outer.width, dpi);
    const int height = Scaled(outer.height, dpi);
    SetWindowPos(window, HWND_TOPMOST, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOACTIVATE);
}

}  // namespace qelmora::win32ui
