#pragma once

#include <array>
#include <optional>
#include <string>

#include "calendarview/day_detail_model.hpp"
#include "calendarview/shown_month.hpp"

// What the month grid shows: 42 day cells in six rows of seven under headings that begin with
// Sunday, the lunar year name, the two seasonal announcements and the leap-year cell.
namespace qelmora {

inline constexpr int kDayCellCount = 42;
inline constexpr int kLeapYearCell = 41;
// Days occupy at most cells 0 to 36, so the selection highlight never leaves cells 0 to 39.
inline constexpr int kSelectableCellCount = 40;

struct DayCellView {
    std::string caption;  // the day number, a line feed, the name line; empty for a cell without a day
    std::string hint;     // tooltip: the nine-nines or dog-days text of the day
    bool highlighted = false;
    bool reminderMark = false;  // the day holds a reminder under its solar or its lunar key
    std::string reminderTip;    // a line per reminder of the day for the tooltip (see reminder_marks.hpp)

    friend bool operator==(const DayCellView&, const DayCellView&) = default;
};

struct MonthView {
    std::array<DayCellView, kDayCellCount> cells;
    int selectedDay = 1;  // the requested day, lowered to the month's length
    std::string yearName;
    std::string dogDaysAnnouncement;
    std::string nineNinesAnnouncement;
    DayDetail detail;  // of the selected day
};

// Precondition: the shown month lies in 1901..2050. A selected day below 1 counts as 1.
[[nodiscard]] MonthView ComputeMonthView(const ShownMonth& shown, int selectedDay);

// The cell of the 1st of the month: its weekday, 0 for Sunday.
[[nodiscard]] int FirstDayCell(int year, int month);

// The day a cell holds, or nothing for a cell without a day and for the leap-year cell.
[[nodiscard]] std::optional<int> DayAtCell(int year, int month, int cell);

// The second line of a day's cell: festival over solar term over lunar month name (on the first
// day of a lunar month) over lunar day name.
[[nodiscard]] std::string DayNameLine(int year, int month, int day);

// " 闰 \n4月" in a Gregorian leap year with a lunar leap month, "闰年" in one without, "平年" else.
[[nodiscard]] std::string LeapYearCaption(int year);

}  // namespace qelmora
