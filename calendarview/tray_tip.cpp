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

// The bytes of the first count characters of UTF-8 text (a continuation byte never starts one).
std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xC0) == 0x80) continue;
        if (characters++ == count) break;
    }
    return at;
}

}  // namespace

std::string MissedReminderLine(const std::string& note) {
    const std::string_view firstLine = std::string_view(note).substr(0, note.find_first_of("\r\n"));
    if (firstLine.empty()) return "有未查看的提醒";
    const std::size_t cut = BytesOfCharacters(firstLine, kMissedNoteLength);
    std::string line = "未查看的提醒：" + std::string(firstLine.substr(0, cut));
    if (cut < firstLine.size()) line += "…";
    return line;
}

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
    if (day.missedNote) lines.push_back(MissedReminderLine(*day.missedNote));
    return Join(lines, "\n");
}

}  // namespace qelmora
