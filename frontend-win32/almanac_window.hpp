#pragma once

#include <windows.h>

#include <array>

#include "calendarview/almanac_window_layout.hpp"
#include "frontend-win32/look.hpp"
#include "presenter/almanac_presenter.hpp"
#include "presenter/almanac_view.hpp"

// The almanac window (黄历) of the Windows program: a window owned by the calendar's, its labels
// laid out from the almanac's layout table and scaled by the DPI, showing what its presenter
// hands them. Escape and the close box hide it; the calendar opens it again on another day in
// place. Made on the first opening.
namespace qelmora::win32ui {

inline constexpr wchar_t kAlmanacWindowClassName[] = L"QelmoraAlmanac";

class AlmanacWindow : private AlmanacView {
public:
    explicit AlmanacWindow(HWND owner) : owner_(owner) {}
    ~AlmanacWindow() override;
    AlmanacWindow(const AlmanacWindow&) = delete;
    AlmanacWindow& operator=(const AlmanacWindow&) = delete;

    [[nodiscard]] AlmanacPresenter& Presenter() { return presenter_; }
    [[nodiscard]] HWND Handle() const { return window_; }
    // In the layout table's order (layout::AlmanacLabels); none before the first opening.
    [[nodiscard]] const std::array<HWND, layout::kAlmanacLabelCount>& Labels() const { return labels_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool Create();
    void Layout();

    // AlmanacView
    void ShowAlmanac(const AlmanacDetail& detail) override;
    void CloseAlmanac() override;

    HWND owner_;
    HWND window_ = nullptr;
    UINT dpi_ = 96;
    FontCache fonts_;
    std::array<HWND, layout::kAlmanacLabelCount> labels_{};
    AlmanacPresenter presenter_{*this};
};

}  // namespace qelmora::win32ui
