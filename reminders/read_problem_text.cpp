#include "reminders/read_problem_text.hpp"

#include <algorithm>

namespace qelmora::reminders {
namespace {

// More line numbers than this make the message long without helping: the first ones say where
// to look.
constexpr std::size_t kLinesNamed = 10;

std::string LineNumbers(const std::vector<std::size_t>& lines) {
    std::string text;
    const std::size_t named = std::min(lines.size(), kLinesNamed);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) text += "、";
        text += std::to_string(lines[i]);
    }
    if (lines.size() > named) text += " 等共 " + std::to_string(lines.size()) + " ";
    return text;
}

}  // namespace

ReadProblemText DescribeReadProblems(std::string_view displayPath, const StoreReadReport& report) {
    const std::string file(displayPath);
    if (report.fileProblem) {
        return {"提醒文件无法读取，其中的提醒都不会出现：\n" + file + "\n\n文件保持原样，程序不会改写它。",
                *report.fileProblem};
    }
    if (report.undecodableLines.empty()) return {};
    return {"提醒文件中第 " + LineNumbers(report.undecodableLines) +
                " 行不是文件所用编码（GBK 或 UTF-8）的文字，无法读取，这些行里的提醒不会出现：\n" + file +
                "\n\n其余的提醒照常。这些行原样保留，保存时不会改动。",
            {}};
}

}  // namespace qelmora::reminders
