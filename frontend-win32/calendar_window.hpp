#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendarview/clock_texts.hpp"
#include "calendarview/month_view_model.hpp"
#include "calendarview/navigation.hpp"
#include "calendarview/shown_month.hpp"
#include "calendarview/today.hpp"
#include "frontend-win32/look.hpp"
#include "reminders/reminder_store.hpp"

// The perpetual-calendar view of the Windows program: the same controls at the same places as
// the Linux program's, drawn from the same view model. It holds today's date from start-up,
// builds its controls on a host window, and its handlers change the shown month and the selected
// day and render the view model into the controls.
namespace qelmora::win32ui {

// Slots of the control tables; other parts of the program address the controls by them.
namespace cell {
inline constexpr int DateLabel = 44;
inline constexpr int DayNumberShadowLabel = 45;
inline constexpr int LunarDateLabel = 46;
inline constexpr int TermLabel = 47;
inline constexpr int DayStemBranchLabel = 48;
inline constexpr int MonthStemBranchLabel = 49;
inline constexpr int DayNumberLabel = 55;
inline constexpr int OfficerLabel = 95;
inline constexpr int NineNinesAnnouncementLabel = 96;
inline constexpr int ClockLabel = 97;
inline constexpr int SecondsLabel = 98;
inline constexpr int DogDaysAnnouncementLabel = 99;
}  // namespace cell

namespace control {
inline constexpr int CalendarPanel = 0;
inline constexpr int YearNamePanel = 1;
inline constexpr int YearPanel = 2;
inline constexpr int MonthPanel = 3;
inline constexpr int QueryPanel = 4;
}  // namespace control

namespace button {
inline constexpr int FirstWeekdayHeading = 0;
inline constexpr int TodayButton = 8;
inline constexpr int ApplyButton = 9;
}  // namespace button

inline constexpr int YearUpDown = 0;
inline constexpr int MonthUpDown = 1;
inline constexpr int YearEdit = 0;
inline constexpr int MonthEdit = 1;

// Control identifiers: a table's slot plus the table's base.
inline constexpr int kCellIdBase = 1000;
inline constexpr int kControlIdBase = 1200;
inline constexpr int kButtonIdBase = 1300;
inline constexpr int kUpDownIdBase = 1400;
inline constexpr int kEditIdBase = 1500;

inline constexpr UINT_PTR kClockTimerId = 1;

class CalendarWindow {
public:
    using Clock = std::function<LocalDateTime()>;

    // The local date and time of the system clock.
    [[nodiscard]] static LocalDateTime SystemClock();

    explicit CalendarWindow(Clock clock = SystemClock);
    CalendarWindow(const CalendarWindow&) = delete;
    CalendarWindow& operator=(const CalendarWindow&) = delete;

    // Today's date: 2012, 3, 08. Captured at construction and again whenever the clock's date
    // changes (at midnight, after the computer wakes, when the clock is set).
    std::string TodayYear;
    std::string TodayMonth;
    std::string TodayDay;
    void CaptureToday();

    // Builds every control once on host, the calendar panel at (left, top) in 96-DPI pixels
    // scaled by the host's DPI, and shows the start-up month with the start-up day selected. The
    // calendar panel takes the keyboard focus.
    void BuildCalendarWindow(HWND host, int top, int left);
    // Places and sizes every control and font again for a new DPI.
    void ApplyDpi(UINT dpi);

    // Writes the clock; when the clock's date is no longer today, takes it as the new today.
    void ClockTick();
    void GoToToday();
    void ApplyQuery();
    void YearStep(StepDirection direction);
    void MonthStep(StepDirection direction);
    void DayCellClick(int tag);
    void DayCellDoubleClick(int tag);
    // A key pressed while the calendar panel has the focus: the arrows move the selected day by a
    // day or a week, Page Up and Page Down step the month, Home goes to today, Enter opens the
    // reminder editor as a double-click on the selected day's cell does, and Escape asks for the
    // window to be hidden. Answers whether the key was one of these.
    bool CalendarKeyPress(UINT virtualKey);
    void RefreshMonthView();
    void FillDayDetail();
    // The traditional-festival layer of the grid, on unless switched off. The front-end keeps the
    // user's choice and passes it here; a built window redraws at once.
    void SetTraditionalFestivals(bool on);
    [[nodiscard]] bool TraditionalFestivals() const { return traditionalFestivals_; }
    // The stored reminders, whose days the grid marks; none when unset.
    std::function<std::vector<reminders::StoredReminder>()> ReadReminders;
    // Shows the marks of the stored reminders as they are now (after a change in the editor or
    // in the file); nothing before the window is built.
    void RefreshReminderMarks();
    // Tab: the keyboard focus goes round the calendar panel and the two query edits (backwards
    // with Shift).
    void MoveFocus(HWND from, bool backwards);

    // The double-click on a day pauses the periodic reminder check, then opens the reminder
    // editor on the selected day's keys; the editor resumes the check when it closes.
    std::function<void()> PauseReminderCheck;
    std::function<void(const std::string& solarKey, const std::string& lunarKey)> OpenReminderEditor;
    // Escape: the window that hosts the calendar hides.
    std::function<void()> RequestHide;

    int SelectedDay = 0;
    std::string SelectedSolarKey;
    std::string SelectedLunarKey;
    [[nodiscard]] const ShownMonth& Shown() const { return shown_; }
    [[nodiscard]] UINT Dpi() const { return dpi_; }

    std::array<HWND, 100> CalendarCells{};
    std::array<HWND, 43> CalendarControls{};
    std::array<HWND, 100> CalendarButtons{};
    std::array<HWND, 7> CalendarUpDowns{};
    std::array<HWND, 100> CalendarEdits{};
    HWND Tooltip = nullptr;

private:
    struct Placed {
        HWND window;
        RECT design;   // in 96-DPI pixels, in the parent's client area
        Face face;
        int points;    // 0: no font of its own
    };

    HWND Place(HWND window, const RECT& design, Face face, int points);
    void BuildPanels(HWND host, int top, int left);
    void BuildUpDowns();
    void BuildYearAndMonthPanels();
    void BuildClockTimer();
    void BuildButtons();
    void BuildDayCells();
    void BuildDetailLabels();
    void BuildQueryBox();
    void BuildTooltips();
    std::optional<LRESULT> PanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    void ControlCommand(int id, WORD code);
    void ShowMonth(ShownMonth shown);
    void RenderMonthView(const MonthView& view);
    void RenderDayDetail(const DayDetail& detail);
    void SetDayCellHighlight(int cell, bool highlighted);
    void MoveSelectedDay(DayMove move);
    void TakeNewToday(const LocalDateTime& now);
    [[nodiscard]] bool IsBuilt() const { return CalendarControls[control::CalendarPanel] != nullptr; }

    Clock clock_;
    ShownMonth shown_;
    CalendarDay today_;
    bool traditionalFestivals_ = true;
    UINT dpi_ = 96;
    FontCache fonts_;
    std::vector<Placed> placed_;
    HBRUSH editBrush_ = nullptr;
    std::wstring hintBuffer_;
};

}  // namespace qelmora::win32ui
