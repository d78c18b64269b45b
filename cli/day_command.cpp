#include "cli/day_command.hpp"

#include "calendarview/day_detail_model.hpp"

namespace qelmora::cli {

std::string RenderDayDetail(const Date& date) {
    const DayDetail detail = ComputeDayDetail(ShownMonth::Of(date.year, date.month), date.day);
    std::string text;
    for (const std::string* line : {&detail.dateLine, &detail.dayNumber}) text.append(*line).append("\n");
    text.append(detail.monthStemBranch).append(" ").append(detail.dayStemBranch).append("\n");
    for (const std::string* line : {&detail.lunarDateLine, &detail.termLine, &detail.officerAdvice}) {
        text.append(*line).append("\n");
    }
    return text;
}

}  // namespace qelmora::cli
