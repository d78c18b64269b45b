#pragma once

#include <windows.h>

#include <array>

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

    HWND DateLine = nullptr;
    HWND LunarLine = nullptr;
    HWND StemBranchLine = nullptr;
    std::array<HWND, 12> LineLabels{};
    std::array<HWND, 12> LineTexts{};
    std::array<HWND, 12> HourCells{};

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool Create();
    HWND MakeLabel(int id, const layout::Control& control);
    void Layout();

    // AlmanacView
    void ShowAlmanac(const AlmanacDetail& detail) override;
    void CloseAlmanac() override;

    struct Placed {
        HWND label;
        layout::Control design;
    };

    HWND owner_;
    HWND window_ = nullptr;
    HBRUSH background_ = nullptr;
    UINT dpi_ = 96;
    FontCache fonts_;
    std::array<Placed, 3 + 2 * 12 + 1 + 12> placed_{};
    std::size_t placedCount_ = 0;
    AlmanacPresenter presenter_{*this};
};

}  // namespace qelmora::win32ui
