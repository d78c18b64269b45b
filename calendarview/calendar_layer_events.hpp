#pragma once

#include <vector>

#include "holidays/holiday_schedule.hpp"
#include "reminders/ics_export.hpp"

// The calendar's own days as all-day events for the iCalendar export, so a phone or web
// calendar shows the Chinese calendar beside the reminders: the official days off and adjusted
// working days, the traditional and fixed festivals, the 24 solar terms. Each event's UID is
// made of its date and what it is, so a second export updates the events instead of doubling
// them.
namespace qelmora {

struct CalendarLayers {
    bool holidays = false;
    bool festivals = false;
    bool terms = false;

    [[nodiscard]] bool Any() const { return holidays || festivals || terms; }
};

// The events of the years fromYear to fromYear + years - 1 within 1901..2050, by date; on one
// date the holiday first, then the festivals in the order the day cell names them, then the term.
// Holidays come from the schedule and only for the days it has.
[[nodiscard]] std::vector<reminders::IcsDayEvent> CalendarLayerEvents(const CalendarLayers& layers,
                                                                      const holidays::HolidaySchedule& schedule,
                                                                      int fromYear, int years);

}  // namespace qelmora
