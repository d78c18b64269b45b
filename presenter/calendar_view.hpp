#pragma once

#include <string>

#include "calendarview/clock_texts.hpp"
#include "calendarview/day_detail_model.hpp"
#include "calendarview/month_view_model.hpp"
#include "presenter/user_message.hpp"

// What the calendar presenter asks of the calendar window: each front-end implements it over its
// own controls. It shows what it is given and decides nothing.
namespace qelmora {

class CalendarView {
public:
    virtual ~CalendarView() = default;

    // The captions of the year and the month panel.
    virtual void ShowYearAndMonth(const std::string& yearCaption, const std::string& monthCaption) = 0;
    // The day cells (captions, tooltips, highlight, today's frame, reminder marks), the lunar year
    // name, the two announcements, the leap-year cell and the holiday layer's notice
    // (MonthView::holidayNotice: the shown year's schedule is not loaded and how to update it). The
    // notice is drawn in the layout's place for it, which covers none of the window's other texts,
    // and only while it has a text.
    virtual void RenderMonthView(const MonthView& view) = 0;
    // The detail panel of the selected day.
    virtual void RenderDayDetail(const DayDetail& detail) = 0;
    // Moves the selection's highlight to this cell alone and shows it at once, before the detail
    // panel is filled.
    virtual void HighlightDayCell(int cell) = 0;
    virtual void SetClockTexts(const ClockTexts& texts) = 0;
    // A message with an OK button; returns once the user has closed it.
    virtual void ShowMessage(const presenter::UserMessage& message) = 0;
    // Ticks ClockTick of the presenter every interval until the window goes.
    virtual void StartClockTimer(int intervalMilliseconds) = 0;
};

}  // namespace qelmora
