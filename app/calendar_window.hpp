#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendarview/window_layout.hpp"
#include "presenter/calendar_host.hpp"
#include "presenter/calendar_presenter.hpp"
#include "presenter/calendar_view.hpp"
#include "reminders/reminder_store.hpp"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QWidget;

namespace qelmora {

class DayCellLabel;
class UpDownArrows;

inline constexpr int ClockTimer = 1;

// The key of the calendar's keyboard map a key press is, or none: with Ctrl, Alt, Shift or Meta
// held no key is the calendar's.
[[nodiscard]] std::optional<CalendarKey> CalendarKeyOf(const QKeyEvent& event);

// The calendar window's Qt controls: built once on a host window from the layout table, they
// show what the calendar presenter hands them and forward the user's clicks, steps and keys to
// it. The program has one, TheCalendar.
class xDate : public CalendarHost, private CalendarView {
public:
    using Clock = std::function<LocalDateTime()>;

private:
    // First: the presenter is made before the members that refer to its state.
    CalendarPresenter presenter_;

public:
    // The local date and time of the system clock.
    [[nodiscard]] static LocalDateTime SystemClock();

    explicit xDate(Clock clock = SystemClock);
    xDate(const xDate&) = delete;
    xDate& operator=(const xDate&) = delete;

    [[nodiscard]] CalendarPresenter& Presenter() { return presenter_; }
    [[nodiscard]] const SolarDate& Today() const { return presenter_.Today(); }
    [[nodiscard]] const ShownMonth& Shown() const { return presenter_.Shown(); }
    const int& SelectedDay;
    const std::string& SelectedSolarKey;
    const std::string& SelectedLunarKey;

    // Builds every control once on host, the calendar panel at (left, top), and shows the start-up
    // month with the start-up day selected. The calendar panel takes the keyboard focus, on Tab
    // and on a click anywhere in it outside the query edits.
    void BuildCalendarWindow(QWidget* host, int top, int left);

    // The user's events, as the controls forward them to the presenter.
    void ClockTick() { presenter_.ClockTick(); }
    void GoToToday() { presenter_.GoToToday(); }
    // The query with the texts of the two query edits.
    void ApplyQuery();
    void YearStep(StepDirection direction) { presenter_.YearStep(direction); }
    void MonthStep(StepDirection direction) { presenter_.MonthStep(direction); }
    void DayCellClick(int tag) { presenter_.DayCellClick(tag); }
    void DayCellDoubleClick(int tag) { presenter_.DayCellDoubleClick(tag); }
    // A key pressed while the calendar panel has the focus (keys typed into a query edit stay the
    // edit's). Answers whether the key was the calendar's.
    bool CalendarKeyPress(const QKeyEvent& event);

    void SetTraditionalFestivals(bool on) { presenter_.SetTraditionalFestivals(on); }
    [[nodiscard]] bool TraditionalFestivals() const { return presenter_.TraditionalFestivals(); }
    void RefreshReminderMarks() { presenter_.RefreshReminderMarks(); }

    // The official holiday layer: on or off, where its schedules are read, and a reload after an
    // update.
    void SetHolidayLayer(bool on) { presenter_.SetHolidayLayer(on); }
    void SetHolidayFolders(holidays::HolidayFolders folders) { presenter_.SetHolidayFolders(std::move(folders)); }
    void ReloadHolidays() { presenter_.ReloadHolidays(); }
    // The line below the calendar panel that says the shown year's schedule is not loaded.
    QLabel* HolidayNoticeLabel = nullptr;

    // What the calendar asks of the window that hosts it (CalendarHost): set by the host.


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
    void BuildHolidayNotice(QWidget* host, int top, int left);
    void SetDayCellHighlight(int cell, bool highlighted);
    void FitLeapYearCell();

    // CalendarView
    void ShowYearAndMonth(const std::string& yearCaption, const std::string& monthCaption) override;
    void RenderMonthView(const MonthView& view) override;
    void RenderDayDetail(const DayDetail& detail) override;
    void HighlightDayCell(int cell) override;
    void SetClockTexts(const ClockTexts& texts) override;
    void ShowMessage(const std::string& text) override;
    void StartClockTimer(int intervalMilliseconds) override;
    void ShowHolidayNotice(const std::string& text) override;

    QString fittedLeapYearText_;
};

}  // namespace qelmora
