#include "cli/month_grid.hpp"

#include <string_view>

#include "calendarview/month_view_model.hpp"
#include "cli/terminal_texts.hpp"
#include "engine/gregorian.hpp"

namespace qelmora::cli {
namespace {

constexpr int kCellWidth = 8;
constexpr std::string_view kWeekdayHeadings[] = {"日", "一", "二", "三", "四", "五", "六"};

std::string Centred(const std::string& text, int width) {
    const int padding = width - DisplayWidth(text);
    if (padding <= 0) return text;
    const int left = padding / 2;
    return std::string(static_cast<std::size_t>(left), ' ') + text +
           std::string(static_cast<std::size_t>(padding - left), ' ');
}

std::string TrimRight(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

}  // namespace

int DisplayWidth(const std::string& text) {
    int width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) ++width;
        else if ((byte & 0xC0) != 0x80) width += 2;  // lead byte of a multi-byte character
    }
    return width;
}

std::string RenderMonthGrid(int year, int month, bool traditionalFestivals, const HolidayLayer& holidays,
                            std::optional<int> todayYear) {
    const int gridWidth = 7 * kCellWidth;
    // The notice depends on the year alone, so any day of today's year stands for today.
    const std::optional<CalendarDay> today =
        todayYear ? std::optional<CalendarDay>(CalendarDay{*todayYear, 1, 1}) : std::nullopt;
    const MonthView view = ComputeMonthView(ShownMonth::Of(year, month), 1, traditionalFestivals, today, holidays);
    std::string out;
    out += TrimRight(Centred(std::to_string(year) + "年" + std::to_string(month) + "月  " + view.yearName, gridWidth));
    std::string headings;
    for (const std::string_view heading : kWeekdayHeadings) headings += Centred(std::string(heading), kCellWidth);
    out += TrimRight(headings);

    const int first = WeekdayOf({year, month, 1});
    const int days = DaysInMonth(year, month);
    for (int weekStart = 1 - first; weekStart <= days; weekStart += 7) {
        std::string numbers;
        std::string names;
        for (int day = weekStart; day < weekStart + 7; ++day) {
            const bool inMonth = day >= 1 && day <= days;
            const std::string badge =
                inMonth ? std::string(HolidayBadgeText(view.cells[static_cast<std::size_t>(first + day - 1)].holidayBadge)) : "";
            numbers += Centred(inMonth ? std::to_string(day) + badge : "", kCellWidth);
            names += Centred(inMonth ? DayNameLine(year, month, day, traditionalFestivals) : "", kCellWidth);
        }
        out += TrimRight(numbers);
        out += TrimRight(names);
    }
    out.append("\n").append(view.dogDaysAnnouncement).append("    ").append(view.nineNinesAnnouncement).append("\n");
    if (MissesHolidaySchedule(holidays, year, todayYear)) {
        out.append(Say(Text::ScheduleNotLoadedNotice, {std::to_string(year)})).append("\n");
    }
    return out;
}

}  // namespace qelmora::cli
