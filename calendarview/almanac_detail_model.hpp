#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/dates.hpp"

// What the almanac window (黄历) shows for a day: its dates, its stem-branch names, the day
// officer with its 宜 and 忌 as the detail panel gives them, every item of the day's almanac as a
// labelled line, and the twelve hours as a table.
namespace qelmora {

struct AlmanacLine {
    std::string label;  // 冲煞
    std::string text;   // 冲羊(己未) 煞东
    friend bool operator==(const AlmanacLine&, const AlmanacLine&) = default;
};

struct AlmanacHourRow {
    std::string name;        // 子时
    std::string span;        // 23-01
    std::string stemBranch;  // 丙子
    std::string god;         // 天刑
    std::string luck;        // 吉 or 凶
    bool lucky = false;      // a 黄道 hour
};

struct AlmanacDetail {
    std::string title;           // the window's caption: 黄历
    std::string dateLine;        // 2026年12月17日 星期四
    std::string lunarLine;       // 农历 丙午马年 冬月 初九
    std::string stemBranchLine;  // 丙午年 庚子月 乙丑日
    std::vector<AlmanacLine> lines;
    std::array<AlmanacHourRow, 12> hours;
};

// Precondition: the date lies in 1901..2050.
[[nodiscard]] AlmanacDetail ComputeAlmanacDetail(SolarDate date);

}  // namespace qelmora
