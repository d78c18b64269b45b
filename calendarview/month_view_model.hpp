#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calendarview/day_detail_model.hpp"
#include "calendarview/shown_month.hpp"
#include "calendarview/today.hpp"
#include "holidays/holiday_schedule.hpp"

// What the month grid shows: 42 day cells in six rows of seven under headings that begin with
// Sunday, the lunar year name, the two seasonal announcements and the leap-year cell.
//
// The traditional-festival layer (春节, 中秋节, 清明节 on the day of its term …) is a choice of
// the user, on unless switched off; the front-end keeps the choice and passes it in.
//
// So is the official holiday layer: days off carry a 休 badge, adjusted working days a 班
// badge, and their tooltips name the holiday, from a schedule the front-end loads and passes in.
// Off, or without data for the month, the grid is exactly as without the layer.
namespace qelmora {

enum class HolidayBadge { None, Off, Work };

// "休", "班", or the empty text.
[[nodiscard]] std::string_view HolidayBadgeText(HolidayBadge badge);

// The holiday layer of a month view: whether it is on, and the schedule of the shown year and
// its neighbours (holidays::LoadScheduleAround), which must outlive the call.
struct HolidayLayer {
    bool on = false;
    const holidays::HolidaySchedule* schedule = nullptr;
};

inline constexpr int kDayCellCount = 42;
inline constexpr int kLeapYearCell = 41;
// Days occupy at most cells 0 to 36, so the selection highlight never leaves cells 0 to 39.
inline constexpr int kSelectableCellCount = 40;

struct DayCellView {
    std::string caption;  // the day number, a line feed, the name line; empty for a cell without a day
    std::string hint;     // the nine-nines or dog-days text of the day
    bool highlighted = false;
    // The cell's tooltip. With the traditional layer on: every festival of the day, one a line,
    // then the hint; with it off, the hint alone.
    std::string tooltip;
    bool today = false;  // the cell of today's date, marked apart from the selection
    bool reminderMark = false;  // the day holds a reminder under its solar or its lunar key
    std::string reminderTip;    // a line per reminder of the day for the tooltip (see reminder_marks.hpp)
    // With the holiday layer on: the badge of a day off or an adjusted working day, and the line
    // naming it ("春节 · 休", "春节 · 调休上班"), which also opens the tooltip.
    HolidayBadge holidayBadge = HolidayBadge::None;
    std::string holidayLine;

    friend bool operator==(const DayCellView&, const DayCellView&) = default;
};

// What a day cell shows besides its caption and background: today's frame, the reminder corner
// and the holiday badge. Both front-ends draw them from the layout table's places and colours.
struct DayMarks {
    bool today = false;
    bool reminder = false;
    HolidayBadge badge = HolidayBadge::None;

    friend bool operator==(const DayMarks&, const DayMarks&) = default;
};

[[nodiscard]] DayMarks MarksOf(const DayCellView& cell);

struct MonthView {
    std::array<DayCellView, kDayCellCount> cells;
    int selectedDay = 1;  // the requested day, lowered to the month's length
    std::string yearName;
    std::string dogDaysAnnouncement;
    std::string nineNinesAnnouncement;
    DayDetail detail;  // of the selected day
    // With the holiday layer on, for the current and the next year when no schedule of the shown
    // year is loaded: a visible line saying so and how to update it; else empty.
    std::string holidayNotice;
};

// Precondition: the shown month lies in 1901..2050. A selected day below 1 counts as 1. The cell
// of today is marked when today lies in the shown month; the holiday notice needs today too.
[[nodiscard]] MonthView ComputeMonthView(const ShownMonth& shown, int selectedDay, bool traditionalFestivals = true,
                                         std::optional<CalendarDay> today = std::nullopt,
                                         const HolidayLayer& layer = {});

// The day's holiday entry when the layer is on and the schedule has one, else nullptr.
[[nodiscard]] const holidays::HolidayDay* HolidayOfDay(const HolidayLayer& layer, const CalendarDay& day);

// With the layer on, whether the shown year is the current or the next one (given today's year)
// and no schedule of it is loaded: then the window says so.
[[nodiscard]] bool MissesHolidaySchedule(const HolidayLayer& layer, int shownYear, std::optional<int> todayYear);

// The window's notice of MonthView::holidayNotice: "尚未载入2027年的节假日安排，可在托盘菜单中选择
// “更新节假日安排…”。" when MissesHolidaySchedule, else empty.
[[nodiscard]] std::string HolidayNotice(const HolidayLayer& layer, int shownYear, std::optional<int> todayYear);

// The cell of the 1st of the month: its weekday, 0 for Sunday.
[[nodiscard]] int FirstDayCell(int year, int month);

// The day a cell holds, or nothing for a cell without a day and for the leap-year cell.
[[nodiscard]] std::optional<int> DayAtCell(int year, int month, int cell);

// The second line of a day's cell, the first of these that the day has: the traditional festival
// (with the layer on), the fixed Gregorian festival, the solar term, the lunar month name on the
// first day of a lunar month (闰冬月 in a leap month), the lunar day name (二十 for day 20).
[[nodiscard]] std::string DayNameLine(int year, int month, int day, bool traditionalFestivals = true);

// The cell's tooltip: see DayCellView::tooltip.
[[nodiscard]] std::string DayTooltip(int year, int month, int day, bool traditionalFestivals);

// " 闰 \n4月" in a Gregorian leap year with a lunar leap month, "闰年" in one without, "平年" else.
[[nodiscard]] std::string LeapYearCaption(int year);

}  // namespace qelmora
