/*
 * Shows a day's almanac in an owned pop-up window made of labels. The window is created on the
 * first ShowAlmanac and afterwards hidden rather than destroyed, so later calls just refill the
 * same labels. Labels, designed places and fills are matched by index, so all three must keep one
 * order. Messages reach the object through the pointer stored in the window's user data, and
 * Escape and closing are reported to the presenter.
 */
#include "frontend-win32/almanac_window.hpp"

#include "frontend-win32/dialog_controls.hpp"
#include "frontend-win32/label_control.hpp"
#include "platform/win32/wide_text.hpp"
#include "frontend-win32/window_class.hpp"

namespace qelmora::win32ui {
namespace {

// The frame size is computed from this style, so the window must be created with the same one for
// the client area to come out right.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr int kFirstLabelId = 100;

// The window's frame around a client area of the layout's size at this DPI, beside the owner.
RECT FrameBeside(HWND owner, UINT dpi) {
    RECT frame{0, 0, Scaled(layout::kAlmanacClient.width, dpi), Scaled(layout::kAlmanacClient.height, dpi)};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    RECT ownerPlace{};
    if (owner != nullptr) GetWindowRect(owner, &ownerPlace);
    // AdjustWindowRectEx leaves the left and top edges negative, so they are subtracted to put the
    // outer corner at the offset. With an edge of -8, an owner at 100 and 40 unscaled, the shift
    // is 148 and the frame lands at 140. Without an owner the offset counts from the screen's
    // origin.
    OffsetRect(&frame, ownerPlace.left + Scaled(40, dpi) - frame.left, ownerPlace.top + Scaled(20, dpi) - frame.top);
    return frame;
}

}  // namespace

AlmanacWindow::~AlmanacWindow() {
    // Destroying the window sends it messages, which still reach Handle here while the members are
    // alive; the child labels go with it.
    if (window_ != nullptr) DestroyWindow(window_);
}

bool AlmanacWindow::Create() {
    // The class is registered once per process and the outcome is kept, so a failure is not
    // retried.
    static const bool registered = RegisterWindowClass({kAlmanacWindowClassName, Procedure});
    if (!registered) return false;
    dpi_ = WindowDpi(owner_);
    const RECT frame = FrameBeside(owner_, dpi_);
    window_ = CreateWindowExW(0, kAlmanacWindowClassName, L"", kStyle, frame.left, frame.top, frame.right - frame.left,
                              frame.bottom - frame.top, owner_, nullptr, GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) return false;
    const auto designed = layout::AlmanacLabels();
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        labels_[index] = CreateLabel(window_, kFirstLabelId + static_cast<int>(index), designed[index]);
    }
    Layout();
    return true;
}

// Every label in its place and font for the window's DPI.
void AlmanacWindow::Layout() {
    const auto designed = layout::AlmanacLabels();
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        PlaceControl(labels_[index], designed[index].place, dpi_);
        SetLabelFont(labels_[index], fonts_.Get(designed[index].face, designed[index].points, dpi_));
    }
}

void AlmanacWindow::ShowAlmanac(const AlmanacDetail& detail) {
    if (window_ == nullptr && !Create()) return;
    SetWindowTextW(window_, platform::win32::Wide(detail.title).c_str());
    const auto fills = layout::AlmanacLabelFills(detail);
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        SetLabelCaption(labels_[index], platform::win32::Wide(fills[index].caption));
        // A fill without a background leaves the label's present colour in place.
        if (fills[index].background) SetLabelBackground(labels_[index], Colour(*fills[index].background));
    }
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    // Key presses go to the window with the focus, and Escape is handled by this window.
    SetFocus(window_);
}

void AlmanacWindow::CloseAlmanac() {
    if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

LRESULT CALLBACK AlmanacWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<AlmanacWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Until CreateWindowExW returns, window_ is not yet set, so messages sent during creation take
    // the default path and Handle can rely on window_.
    if (self == nullptr || self->window_ != window) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT AlmanacWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window_, &client);
        SetDCBrushColor(reinterpret_cast<HDC>(wParam), Colour(layout::kAlmanacBackground));
        FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        return 1;
    }
    case WM_KEYDOWN:
        // If the presenter declines the key, it goes on to the default handling.
        if (wParam == VK_ESCAPE && presenter_.KeyPress(AlmanacKey::Escape)) return 0;
        break;
    case WM_CLOSE:
        presenter_.Closed();
        // The default handling of WM_CLOSE would destroy the window and leave window_ and the
        // labels stale; hiding keeps them for the next showing.
        ShowWindow(window_, SW_HIDE);
        return 0;
    case WM_DPICHANGED: {
        // Layout reads dpi_, so the new value must be stored before the labels are placed again.
        dpi_ = HIWORD(wParam);
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        Layout();
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace qelmora::win32ui
