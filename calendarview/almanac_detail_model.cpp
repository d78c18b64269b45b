#include "calendarview/almanac_detail_model.hpp"

#include <string_view>

#include "calendarview/day_detail_model.hpp"
#include "engine/day_almanac.hpp"
#include "engine/gregorian.hpp"
#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kTitle = "黄历";
constexpr std::string_view kWeekdayNumbers = "日一二三四五六";
constexpr std::string_view kIdeographicSpace = "　";
// Where each hour of the day lies on the clock, 子 to 亥.
constexpr std::array<std::string_view, 12> kHourSpans{"23-01", "01-03", "03-05", "05-07", "07-09", "09-11",
                                                      "11-13", "13-15", "15-17", "17-19", "19-21", "21-23"};

std::string DateLine(SolarDate date) {
    return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) + "日 星期" +
           std::string(detail::CharAt(kWeekdayNumbers, static_cast<std::size_t>(WeekdayOf(date))));
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// 宜：… and 忌：… become the lines 宜 and 忌; a line of neither (日值月破 大事不宜) the line 宜忌.
AlmanacLine AdviceLine(const std::string& line) {
    for (const std::string_view label : {"宜", "忌"}) {
        const std::string prefix = std::string(label) + "：";
        if (line.rfind(prefix, 0) == 0) return {std::string(label), line.substr(prefix.size())};
    }
    return {"宜忌", line};
}

// The officer's advice as the detail panel has it (" 除日  宜：…\n       忌：…", or " 破日  日值月破
// 大事不宜"): the officer, then its advice line by line.
void AddOfficerLines(std::vector<AlmanacLine>& lines, std::string_view advice) {
    const std::size_t lineBreak = advice.find('\n');
    const std::string first = Trimmed(advice.substr(0, lineBreak));
    const std::size_t officerEnd = first.find(' ');
    lines.push_back({"建除", first.substr(0, officerEnd)});
    if (officerEnd != std::string::npos) lines.push_back(AdviceLine(Trimmed(first.substr(officerEnd))));
    if (lineBreak != std::string_view::npos) lines.push_back(AdviceLine(Trimmed(advice.substr(lineBreak + 1))));
}

std::string WithKind(std::string_view name, std::string_view kind) {
    return std::string(name) + " " + std::string(kind);
}

}  // namespace

AlmanacDetail ComputeAlmanacDetail(SolarDate date) {
    const DayDetail day = ComputeDayDetail(ShownMonth::Of(date.year, date.month), date.day);
    const DayAlmanac almanac = DayAlmanacOf(date);

    AlmanacDetail detail;
    detail.title = kTitle;
    detail.dateLine = DateLine(date);
    detail.lunarLine = "农历 " + day.lunarDateLine;
    detail.stemBranchLine = StemBranchText(almanac.yearStemBranch) + "年 " + day.monthStemBranch + " " + day.dayStemBranch;
    auto& lines = detail.lines;
    lines.push_back({"纳音", "年 " + std::string(almanac.yearNayin) + std::string(kIdeographicSpace) + "日 " +
                                 std::string(almanac.dayNayin)});
    AddOfficerLines(lines, day.officerAdvice);
    lines.push_back({"冲煞", almanac.clash + " " + almanac.sha});
    lines.push_back({"彭祖百忌", almanac.pengZu});
    lines.push_back({"值神", WithKind(almanac.dayGod.name, PathKindName(almanac.dayGod))});
    lines.push_back({"星宿", WithKind(almanac.mansion, almanac.mansionLuck)});
    lines.push_back({"胎神", std::string(almanac.fetusGod)});
    lines.push_back({"喜神", std::string(almanac.joyGod)});
    lines.push_back({"财神", std::string(almanac.wealthGod)});
    lines.push_back({"物候", std::string(almanac.pentad)});
    for (std::size_t branch = 0; branch < almanac.hours.size(); ++branch) {
        const DayHour& hour = almanac.hours[branch];
        detail.hours[branch] = {std::string(BranchName(static_cast<int>(branch))) + "时", std::string(kHourSpans[branch]),
                                StemBranchText(hour.stemBranch), std::string(hour.god.name),
                                hour.god.yellowPath ? "吉" : "凶", hour.god.yellowPath};
    }
    return detail;
}

}  // namespace qelmora
