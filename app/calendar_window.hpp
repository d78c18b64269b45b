#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <string>

#include "calendarview/window_layout.hpp"
#include "presenter/calendar_window_base.hpp"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QWidget;

namespace qelmora {

class AlmanacDialog;
class DayCellLabel;

inline constexpr int ClockTimer = 1;

// The key of the calendar's keyboard map a key press is, or none: with Ctrl, Alt, Shift or Meta
// held no key is the calendar's.
[[nodiscard]] std::optional<CalendarKey> CalendarKeyOf(const QKeyEvent& event);

// The calendar window's Qt controls: built once on a host window from the layout table, they
// show what the calendar presenter hands them and forward the user's clicks, steps and keys to
// it. The program has one, TheCalendar.
class xDate : public CalendarWindowBase {
public:
    using CalendarWindowBase::CalendarWindowBase;

    // Builds every control once on host, the calendar panel at (left, top), and shows the start-up
    // month with the start-up day selected. The calendar panel takes the keyboard focus, on Tab
    // and on a click anywhere in it outside the query edits.
    void BuildCalendarWindow(QWidget* host, int top, int left);
    // Gives the keyboard to the calendar panel again, as its first showing does (once built).
    void FocusCalendar();

    // The query with the texts of the two query edits.
    void ApplyQuery();
    // The almanac window (黄历), opened from the detail panel's almanac line and a day cell's
    // right-click; a child window of the host's window. It is made the first time it is needed:
    // its forty labels are nothing the calendar's first paint draws.
    AlmanacDialog& Almanac();

    std::array<QLabel*, 100> CalendarCells{};
    std::array<QLabel*, 43> CalendarControls{};
    std::array<QToolButton*, 100> CalendarButtons{};
    // Each up-down holds its up and its down arrow button, in this order.
    std::array<QWidget*, 7> CalendarUpDowns{};
    std::array<QLineEdit*, 100> CalendarEdits{};
    std::array<QTimer*, 10> CalendarTimers{};

private:
    void MakePart(QWidget* host, QPoint panelCorner, const layout::CalendarPart& part);
    void ConnectControls(QWidget* host);
    void ConnectAlmanacLine();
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

    QString fittedLeapYearText_;
    // The almanac window once made, a child of the host's window.
    AlmanacDialog* almanac_ = nullptr;
};

}  // namespace qelmora
