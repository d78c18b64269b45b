#include "engine/twelve_hours.hpp"

namespace qelmora {
namespace {

// 五鼠遁: 甲己还加甲，乙庚丙作初，丙辛从戊起，丁壬庚子居，戊癸何方发，壬子是真途. The 子 hour's
// stem is twice the day stem's place among the five pairs (甲己 甲子, 乙庚 丙子 … 戊癸 壬子).
int ZiHourStem(int dayStem) { return (dayStem % 5) * 2; }

}  // namespace

std::array<DayHour, 12> TwelveHoursOf(StemBranch day) {
    std::array<DayHour, 12> hours{};
    for (int branch = 0; branch < 12; ++branch) {
        hours[static_cast<std::size_t>(branch)] = {{(ZiHourStem(day.stem) + branch) % 10, branch},
                                                   PathGodOf(day.branch, branch)};
    }
    return hours;
}

std::string TwelveHoursText(const std::array<DayHour, 12>& hours) {
    std::string text;
    for (const DayHour& hour : hours) {
        if (!text.empty()) text.append(" ");
        text.append(StemBranchText(hour.stemBranch)).append(hour.god.yellowPath ? "吉" : "凶");
    }
    return text;
}

}  // namespace qelmora
