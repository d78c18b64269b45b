#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dates.hpp"

// The official schedule of public holidays: which days are days off (假) and which weekend days
// are adjusted working days (调休上班), each belonging to a named holiday, one year at a time as
// the government's yearly notice announces it.
namespace qelmora::holidays {

enum class DayKind { Off, Work };

struct HolidayDay {
    SolarDate date;
    DayKind kind = DayKind::Off;
    std::string name;  // 春节, 中秋节、国庆节 …

    friend bool operator==(const HolidayDay&, const HolidayDay&) = default;
};

// One year's schedule as its notice gives it. Its days are sorted by date, no date twice; they
// lie inside the year or at its edges (a make-up day in the December before, a day off in the
// January after).
struct HolidayYear {
    int year = 0;
    std::vector<std::string> notices;  // the notices the data comes from
    std::vector<HolidayDay> days;

    friend bool operator==(const HolidayYear&, const HolidayYear&) = default;
};

// The words the calendar uses for a day's kind: "休" and "班" on the badge, "休" and "调休上班"
// after the holiday's name.
[[nodiscard]] std::string_view BadgeText(DayKind kind);
[[nodiscard]] std::string_view KindDescription(DayKind kind);

// "春节 · 休", "春节 · 调休上班".
[[nodiscard]] std::string HolidayLine(const HolidayDay& day);

// The schedules of several years, asked by date. A date that two years' files list (an edge day
// named by both) takes the entry of its own year's file, whatever the order they were added in.
class HolidaySchedule {
public:
    void Add(const HolidayYear& year);

    // The day's entry, or nullptr for an ordinary day and for a day of a year without data.
    [[nodiscard]] const HolidayDay* DayOn(const SolarDate& date) const;

    // Whether a schedule for the year is held.
    [[nodiscard]] bool HasYear(int year) const;

    [[nodiscard]] bool Empty() const { return years_.empty(); }

private:
    std::set<int> years_;
    std::map<SolarDate, HolidayDay> days_;
};

}  // namespace qelmora::holidays
