#include "frontend-win32/dialog_controls.hpp"

#include "frontend-win32/look.hpp"
#include "platform/win32/wide_text.hpp"

namespace qelmora::win32ui {

using platform::win32::Wide;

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

namespace {

void CentreFrameOnDesktop(HWND window, int width, int height) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SetWindowPos(window, HWND_TOPMOST, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOACTIVATE);
}

}  // namespace

void CentreOnDesktop(HWND window, const layout::Box& outer, UINT dpi) {
    CentreFrameOnDesktop(window, Scaled(outer.width, dpi), Scaled(outer.height, dpi));
}

void CentreClientOnDesktop(HWND window, const layout::Box& client, UINT dpi) {
    RECT frame{0, 0, Scaled(client.width, dpi), Scaled(client.height, dpi)};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    CentreFrameOnDesktop(window, frame.right - frame.left, frame.bottom - frame.top);
}

}  // namespace qelmora::win32ui
