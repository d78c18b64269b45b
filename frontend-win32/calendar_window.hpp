#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "calendarview/window_layout.hpp"
#include "frontend-win32/almanac_window.hpp"
#include "frontend-win32/look.hpp"
#include "presenter/calendar_window_base.hpp"

// The calendar window of the Windows program: the controls of the layout table, built on a host
// window and scaled by its DPI. They show what the calendar presenter hands them and forward the
// user's clicks, steps and keys to it.
namespace qelmora::win32ui {

inline constexpr UINT_PTR kClockTimerId = 1;

// The key of the calendar's keyboard map a virtual key is, or none (with Ctrl, Alt, Shift or the
// Windows key held, none either).
[[nodiscard]] std::optional<CalendarKey> CalendarKeyOf(UINT virtualKey);

class CalendarWindow : public CalendarWindowBase {
public:
    using CalendarWindowBase::CalendarWindowBase;

    // Builds every control once on host, the calendar panel at (left, top) in 96-DPI pixels
    // scaled by the host's DPI, and shows the start-up month with the start-up day selected. The
    // calendar panel takes the keyboard focus.
    void BuildCalendarWindow(HWND host, int top, int left);
    // Gives the keyboard to the calendar panel again, as its first showing does (once built).
    void FocusCalendar();
    // Places and sizes every control and font again for a new DPI.
    void ApplyDpi(UINT dpi);
    [[nodiscard]] UINT Dpi() const { return dpi_; }

    // The query with the texts of the two query edits.
    void ApplyQuery();
    // Tab: the keyboard focus goes round the calendar panel and the two query edits (backwards
    // with Shift).
    void MoveFocus(HWND from, bool backwards);

    // The almanac window (黄历), owned by the host's window, opened by a click on the detail
    // panel's almanac line and a right-click on a day.
    std::unique_ptr<AlmanacWindow> Almanac;

    std::array<HWND, 100> CalendarCells{};
    std::array<HWND, 43> CalendarControls{};
    std::array<HWND, 100> CalendarButtons{};
    std::array<HWND, 7> CalendarUpDowns{};
    std::array<HWND, 100> CalendarEdits{};
    HWND Tooltip = nullptr;

private:
    HWND& Slot(layout::Table table, int slot);
    void MakePart(HWND host, const layout::CalendarPart& part);
    void Place(const layout::CalendarPart& part);
    void ConnectControls();
    void BuildTooltips();
    static LRESULT CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR owner);
    std::optional<LRESULT> PanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    void ControlCommand(int id, WORD code);
    void SetDayCellHighlight(int cell, bool highlighted);
    void FitLeapYearCell();

    // CalendarView
    void ShowYearAndMonth(const std::string& yearCaption, const std::string& monthCaption) override;
    void RenderMonthView(const MonthView& view) override;
    void RenderDayDetail(const DayDetail& detail) override;
    void HighlightDayCell(int cell) override;
    void SetClockTexts(const ClockTexts& texts) override;
    void ShowMessage(const presenter::UserMessage& message) override;
    void StartClockTimer(int intervalMilliseconds) override;

    UINT dpi_ = 96;
    FontCache fonts_;
    POINT panelCorner_{};  // the calendar panel's place on the host, in 96-DPI pixels
    std::wstring hintBuffer_;
};

}  // namespace qelmora::win32ui
