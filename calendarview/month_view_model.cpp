/*
 * Turns a month, a selected day, today's date and the two layers into the texts and flags the grid
 * shows. ComputeMonthView walks the days once, placing each from FirstDayCell on, and feeds one
 * festival list to both the caption and the tooltip before the holiday line is put on top. The
 * year-wide texts and the selected day's detail complete the view. Reminder fields keep their
 * defaults here; MarkReminderDays fills them later. No state is kept between calls.
 */
#include "calendarview/month_view_model.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/seasonal_counts.hpp"
#include "engine/lunar_names.hpp"
#include "engine/solar_terms.hpp"
#include "engine/traditional_festivals.hpp"

namespace qelmora {
namespace {

// January names the lunar year that was current on 1 December before it, even when the lunar
// new year falls in late January; the other months name the lunar year of their last day.
std::string YearNameOfMonth(int year, int month) {
    // January 1901 asks for 1 December 1900, so ToLunar has to reach back before the first year
    // shown. For January 2023 the answer is lunar year 2022, although the new year fell on the
    // 22nd.
    if (month == 1) return LunarYearName(ToLunar({year - 1, 12, 1}).year);
    return LunarYearName(ToLunar({year, month, DaysInMonth(year, month)}).year);
}

// Only the first festival fits the line, so the order in which FestivalsOfDay lists them decides
// what a day with several shows.
std::string NameLineOf(int year, int month, int day, const std::vector<std::string>& festivals) {
    if (!festivals.empty()) return festivals.front();
    const int term = SolarTermOn({year, month, day});
    if (term != 0) return SolarTermName(term);
    const LunarDate lunar = ToLunar({year, month, day});
    if (lunar.day == 1) return LunarMonthDisplayName(lunar);
    return LunarDayDisplayName(lunar);
}

// With the layer off the festival list is ignored, even when it still holds a fixed Gregorian
// festival that the name line shows.
std::string TooltipOf(const std::vector<std::string>& festivals, const std::string& hint, bool traditionalFestivals) {
    if (!traditionalFestivals) return hint;
    std::string tooltip;
    for (const std::string& festival : festivals) tooltip.append(festival).append("\n");
    tooltip += hint;
    // An empty hint leaves the last festival's line feed at the end: "春节\n" becomes "春节".
    if (!tooltip.empty() && tooltip.back() == '\n') tooltip.pop_back();
    return tooltip;
}

// The line feed is added only between two non-empty texts, so no tooltip gains a blank line.
std::string WithLineFirst(const std::string& line, const std::string& tooltip) {
    if (line.empty()) return tooltip;
    return tooltip.empty() ? line : line + "\n" + tooltip;
}

}  // namespace

std::string_view HolidayBadgeText(HolidayBadge badge) {
    switch (badge) {
        case HolidayBadge::Off: return holidays::BadgeText(holidays::DayKind::Off);
        case HolidayBadge::Work: return holidays::BadgeText(holidays::DayKind::Work);
        case HolidayBadge::None: break;
    }
    return {};
}

// The fields are filled by position; reordering the two bools in DayMarks would swap today and
// reminder without a compile error.
DayMarks MarksOf(const DayCellView& cell) { return {cell.today, cell.reminderMark, cell.holidayBadge}; }

const holidays::HolidayDay* HolidayOfDay(const HolidayLayer& layer, const CalendarDay& day) {
    if (!layer.on || layer.schedule == nullptr) return nullptr;
    return layer.schedule->DayOn(day);
}

// With today in 2026, only 2026 and 2027 can be missing; 2025 and 2028 give false whatever is
// loaded, and so does an unknown today.
bool MissesHolidaySchedule(const HolidayLayer& layer, int shownYear, std::optional<int> todayYear) {
    if (!layer.on || !todayYear || (shownYear != *todayYear && shownYear != *todayYear + 1)) return false;
    return layer.schedule == nullptr || !layer.schedule->HasYear(shownYear);
}

std::string HolidayNotice(const HolidayLayer& layer, int shownYear, std::optional<int> todayYear) {
    if (!MissesHolidaySchedule(layer, shownYear, todayYear)) return {};
    return "尚未载入" + std::to_string(shownYear) + "年的节假日安排，可在托盘菜单中选择“更新节假日安排…”。";
}

int FirstDayCell(int year, int month) {
    return WeekdayOf({year, month, 1});
}

std::optional<int> DayAtCell(int year, int month, int cell) {
    if (cell < 0 || cell >= kLeapYearCell) return std::nullopt;
    // When the 1st is a Saturday (cell 6), cell 6 gives day 1, cell 36 gives day 31, and cell 5
    // gives 0, which the next check refuses.
    const int day = cell - FirstDayCell(year, month) + 1;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    return day;
}

std::string DayNameLine(int year, int month, int day, bool traditionalFestivals) {
    return NameLineOf(year, month, day, FestivalsOfDay(year, month, day, traditionalFestivals));
}

std::string DayTooltip(int year, int month, int day, bool traditionalFestivals) {
    return TooltipOf(FestivalsOfDay(year, month, day, traditionalFestivals), SeasonalHint(year, month, day),
                     traditionalFestivals);
}

// The lunar leap month counts only in a Gregorian leap year: 2020 gives " 闰 \n4月", 2024 gives
// "闰年", and 2023 gives "平年" despite its leap second month.
std::string LeapYearCaption(int year) {
    if (!IsLeapYear(year)) return "平年";
    const int leapMonth = LunarLeapMonth(static_cast<std::uint16_t>(year));
    if (leapMonth == 0) return "闰年";
    return " 闰 \n" + std::to_string(leapMonth) + "月";
}

MonthView ComputeMonthView(const ShownMonth& shown, int selectedDay, bool traditionalFestivals,
                           std::optional<CalendarDay> today, const HolidayLayer& layer) {
    const int year = shown.year;
    const int month = shown.month;
    const int first = FirstDayCell(year, month);
    const int days = DaysInMonth(year, month);

    MonthView view;
    // Day 31 requested in February 2023 becomes 28. The highlight and the detail below use this
    // value, not the parameter, so they agree.
    view.selectedDay = std::clamp(selectedDay, 1, days);
    view.yearName = YearNameOfMonth(year, month);
    view.dogDaysAnnouncement = DogDaysAnnouncement(year);
    view.nineNinesAnnouncement = NineNinesAnnouncement(year);
    for (int day = 1; day <= days; ++day) {
        // The highest index is 6 + 31 - 1 = 36, inside the array and clear of the leap-year cell.
        DayCellView& cell = view.cells[static_cast<std::size_t>(first + day - 1)];
        const std::vector<std::string> festivals = FestivalsOfDay(year, month, day, traditionalFestivals);
        cell.caption = std::to_string(day) + "\n" + NameLineOf(year, month, day, festivals);
        cell.hint = SeasonalHint(year, month, day);
        cell.highlighted = day == view.selectedDay;
        cell.tooltip = TooltipOf(festivals, cell.hint, traditionalFestivals);
        // An empty optional compares unequal to every date, so without today no cell is marked.
        cell.today = today == CalendarDay{year, month, day};
        if (const holidays::HolidayDay* holiday = HolidayOfDay(layer, {year, month, day})) {
            cell.holidayBadge = holiday->kind == holidays::DayKind::Off ? HolidayBadge::Off : HolidayBadge::Work;
            cell.holidayLine = holidays::HolidayLine(*holiday);
            // Has to follow the assignment of the tooltip above, which would otherwise overwrite
            // the holiday line.
            cell.tooltip = WithLineFirst(cell.holidayLine, cell.tooltip);
        }
    }
    view.holidayNotice = HolidayNotice(layer, year, today ? std::optional<int>(today->year) : std::nullopt);
    view.cells[kLeapYearCell].caption = LeapYearCaption(year);
    view.detail = ComputeDayDetail(shown, view.selectedDay);
    return view;
}

}  // namespace qelmora
