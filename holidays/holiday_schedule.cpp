#include "holidays/holiday_schedule.hpp"

namespace qelmora::holidays {

std::string_view BadgeText(DayKind kind) { return kind == DayKind::Off ? "休" : "班"; }

std::string_view KindDescription(DayKind kind) { return kind == DayKind::Off ? "休" : "调休上班"; }

std::string HolidayLine(const HolidayDay& day) { return day.name + " · " + std::string(KindDescription(day.kind)); }

void HolidaySchedule::Add(const HolidayYear& year) {
    years_.insert(year.year);
    for (const HolidayDay& day : year.days) {
        const auto [entry, inserted] = days_.emplace(day.date, day);
        if (!inserted && day.date.year == year.year) entry->second = day;
    }
}

const HolidayDay* HolidaySchedule::DayOn(const SolarDate& date) const {
    const auto entry = days_.find(date);
    return entry == days_.end() ? nullptr : &entry->second;
}

bool HolidaySchedule::HasYear(int year) const { return years_.count(year) != 0; }

}  // namespace qelmora::holidays
