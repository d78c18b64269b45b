#include "cli/almanac_block.hpp"

#include "calendarview/almanac_detail_model.hpp"

namespace qelmora::cli {

std::string RenderAlmanacBlock(const Date& date) {
    const AlmanacDetail detail = ComputeAlmanacDetail({date.year, date.month, date.day});
    std::string text = detail.title + "\n";
    for (const std::string* line : {&detail.dateLine, &detail.lunarLine, &detail.stemBranchLine}) {
        text.append(*line).append("\n");
    }
    for (const AlmanacLine& line : detail.lines) text.append(line.label).append("：").append(line.text).append("\n");
    for (const AlmanacHourRow& hour : detail.hours) {
        text.append(hour.name).append(" ").append(hour.span).append(" ").append(hour.stemBranch).append(" ");
        text.append(hour.god).append(" ").append(hour.luck).append("\n");
    }
    return text;
}

}  // namespace qelmora::cli
