#include "calendarview/calendar_layer_events.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/gregorian.hpp"
#include "engine/solar_terms.hpp"
#include "engine/traditional_festivals.hpp"

namespace qelmora {
namespace {

constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2050;

std::string Uid(const SolarDate& date, const std::string& what) {
    char day[16];
    std::snprintf(day, sizeof day, "%04d%02d%02d", date.year, date.month, date.day);
    return std::string(day) + "-" + what + "@qelmora";
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

void AddEventsOfDay(std::vector<reminders::IcsDayEvent>& events, const CalendarLayers& layers,
                    const holidays::HolidaySchedule& schedule, const SolarDate& date) {
    if (layers.holidays) {
        if (const holidays::HolidayDay* holiday = schedule.DayOn(date)) {
            events.push_back({date, Uid(date, "holiday"), holidays::HolidayLine(*holiday), {}});
        }
    }
    if (layers.festivals) {
        const std::vector<std::string> festivals = FestivalsOfDay(date.year, date.month, date.day, true);
        for (std::size_t i = 0; i < festivals.size(); ++i) {
            events.push_back({date, Uid(date, "festival-" + std::to_string(i + 1)), festivals[i], {}});
        }
    }
    if (layers.terms) {
        if (const int term = SolarTermOn(date); term != 0) {
            events.push_back({date, Uid(date, "term-" + TwoDigits(term)), SolarTermName(term), {}});
        }
    }
}

}  // namespace

std::vector<reminders::IcsDayEvent> CalendarLayerEvents(const CalendarLayers& layers,
                                                        const holidays::HolidaySchedule& schedule, int fromYear,
                                                        int years) {
    std::vector<reminders::IcsDayEvent> events;
    if (!layers.Any() || years < 1) return events;
    const int first = std::max(fromYear, kFirstYear);
    // Stopping at the calendar's last year also keeps the sum in range.
    const int last = years > kLastYear - fromYear ? kLastYear : fromYear + years - 1;
    if (first > last) return events;
    for (SolarDate date{first, 1, 1}; date <= SolarDate{last, 12, 31}; date = DayAfter(date)) {
        AddEventsOfDay(events, layers, schedule, date);
    }
    return events;
}

}  // namespace qelmora
