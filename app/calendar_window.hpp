#pragma once

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calendarview/clock_texts.hpp"
#include "calendarview/month_view_model.hpp"
#include "calendarview/navigation.hpp"
#include "calendarview/shown_month.hpp"
#include "reminders/reminder_store.hpp"
#include "calendarview/today.hpp"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QWidget;

namespace qelmora {

class DayCellLabel;
class UpDownArrows;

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
inline constexpr int ClockTimer = 1;

// The perpetual-calendar view: it holds today's date from start-up, builds the controls of the
// calendar window on a host window, and its handlers change the shown month and the selected day
// and render the view model into the controls. The program has one, TheCalendar.
class xDate {
public:
    using Clock = std::function<LocalDateTime()>;

    // The local date and time of the system clock.
    [[nodiscard]] static LocalDateTime SystemClock();

    explicit xDate(Clock clock = SystemClock);
    xDate(const xDate&) = delete;
    xDate& operator=(const xDate&) = delete;

    // Today's date as the window shows it: 2012, 3, 08; Today() holds the same date as a value.
    // Captured at construction and again whenever the clock's date changes (at midnight, after the
    // computer wakes, when the clock is set).
    [[nodiscard]] const CalendarDay& Today() const { return today_; }
    std::string TodayYear;
    std::string TodayMonth;
    std::string TodayDay;
    void CaptureToday();

    // Builds every control once on host, the calendar panel at (left, top), and shows the start-up
    // month with the start-up day selected. The calendar panel takes the keyboard focus, on Tab
    // and on a click anywhere in it outside the query edits.
    void BuildCalendarWindow(QWidget* host, int top, int left);

    // Writes the clock; when the clock's date is no longer today, takes it as the new today.
    void ClockTick();
    void GoToToday();
    void ApplyQuery();
    void YearStep(StepDirection direction);
    void MonthStep(StepDirection direction);
    void DayCellClick(int tag);
    void DayCellDoubleClick(int tag);
    // A key pressed while the calendar panel has the focus (keys typed into a query edit stay the
    // edit's): the arrows move the selected day by a day or a week, Page Up and Page Down step
    // the month, Home goes to today, Enter opens the reminder editor as a double-click on the
    // selected day's cell does, and Escape asks for the window to be hidden. Answers whether the
    // key was one of these.
    bool CalendarKeyPress(const QKeyEvent& event);
    void RefreshMonthView();
    void FillDayDetail();

    // The traditional-festival layer of the grid, on unless switched off. The front-end keeps the
    // user's choice and passes it here; a built window redraws at once.
    void SetTraditionalFestivals(bool on);
    [[nodiscard]] bool TraditionalFestivals() const { return traditionalFestivals_; }

    // The double-click on a day pauses the periodic reminder check, then opens the reminder
    // editor on the selected day's keys; the editor resumes the check when it closes.
    std::function<void()> PauseReminderCheck;
    std::function<void(const std::string& solarKey, const std::string& lunarKey)> OpenReminderEditor;
    // Escape: the window that hosts the calendar hides.
    std::function<void()> RequestHide;
    // The stored reminders, whose days the grid marks; none when unset.
    std::function<std::vector<reminders::StoredReminder>()> ReadReminders;
    // Shows the marks of the stored reminders as they are now (after a change in the editor or
    // in the file); nothing before the window is built.
    void RefreshReminderMarks();

    int SelectedDay = 0;
    std::string SelectedSolarKey;
    std::string SelectedLunarKey;
    [[nodiscard]] const ShownMonth& Shown() const { return shown_; }

    std::array<QLabel*, 100> CalendarCells{};
    std::array<QLabel*, 43> CalendarControls{};
    std::array<QToolButton*, 100> CalendarButtons{};
    std::array<UpDownArrows*, 7> CalendarUpDowns{};
    std::array<QLineEdit*, 100> CalendarEdits{};
    std::array<QTimer*, 10> CalendarTimers{};

private:
    void BuildPanels(QWidget* host, int top, int left);
    void BuildUpDowns();
    void BuildYearAndMonthPanels();
    void BuildClockTimer(QWidget* host);
    void BuildButtons();
    void BuildDayCells();
    void BuildDetailLabels();
    void BuildQueryBox();
    void ShowMonth(ShownMonth shown);
    void RenderMonthView(const MonthView& view);
    void RenderDayDetail(const DayDetail& detail);
    void SetDayCellHighlight(int cell, bool highlighted);
    void MoveSelectedDay(DayMove move);
    void TakeNewToday(const LocalDateTime& now);
    void SetToday(const LocalDateTime& now);
    void FitLeapYearCell();
    [[nodiscard]] bool IsBuilt() const { return CalendarControls[control::CalendarPanel] != nullptr; }

    Clock clock_;
    ShownMonth shown_;
    CalendarDay today_;
    bool traditionalFestivals_ = true;
    QString fittedLeapYearText_;
};

}  // namespace qelmora
