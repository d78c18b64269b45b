#include "calendarview/tray_tip.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "calendarview/day_detail_model.hpp"
#include "calendarview/shown_month.hpp"
#include "engine/calendar_range.hpp"
#include "engine/traditional_festivals.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kProgramName = "Qelmora";

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!joined.empty()) joined += separator;
        joined += part;
    }
    return joined;
}

std::string ReminderCountLine(int count) {
    if (count <= 0) return "今天没有提醒";
    return "今天有 " + std::to_string(count) + " 条提醒";
}

}  // namespace

std::string TrayTipText(const TrayTipDay& day) {
    const SolarDate& date = day.today;
    std::string dateLine = std::to_string(date.year) + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
    std::vector<std::string> lines{std::string(kProgramName)};
    std::vector<std::string> festivals;
    if (IsYearInRange(date.year)) {
        const DayDetail detail = ComputeDayDetail(ShownMonth::Of(date.year, date.month), date.day);
        // The detail's date line ends with the weekday: "2026年3月 星期二".
        dateLine += detail.dateLine.substr(detail.dateLine.rfind(' '));
        lines.push_back(dateLine);
        lines.push_back("农历 " + detail.yearName + " " + detail.lunarMonthName + detail.lunarDayName);
        festivals = FestivalsOfDay(date.year, date.month, date.day, day.traditionalFestivals);
    } else {
        lines.push_back(dateLine);
    }
    // 春节 the festival and 春节 the holiday are named once.
    if (std::find(festivals.begin(), festivals.end(), day.holidayName) == festivals.end()) {
        festivals.push_back(day.holidayName);
    }
    const std::string festivalLine = Join(festivals, "、");
    if (!festivalLine.empty()) lines.push_back(festivalLine);
    lines.push_back(ReminderCountLine(day.reminderCount));
    return Join(lines, "\n");
}

}  // namespace qelmora
