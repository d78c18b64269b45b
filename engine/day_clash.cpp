#include "engine/day_clash.hpp"

#include <array>

namespace qelmora {
namespace {

constexpr int kBranchesToClash = 6;  // 子午相冲: the opposite branch
constexpr int kStemsToClash = 4;     // 甲克戊, 乙克己 …: the stem four on, of the same parity

// 煞 by the day's branch, from its triad (三合局): 申子辰 煞南, 亥卯未 煞西, 寅午戌 煞北, 巳酉丑 煞东.
constexpr std::array<std::string_view, 12> kShaDirection{
    "南", "东", "北", "西", "南", "东", "北", "西", "南", "东", "北", "西",
};

}  // namespace

DayClash ClashOf(StemBranch day) {
    const StemBranch clashed{(day.stem + kStemsToClash) % 10, (day.branch + kBranchesToClash) % 12};
    return {clashed, BranchAnimal(clashed.branch), kShaDirection[static_cast<std::size_t>(day.branch)]};
}

std::string ClashText(const DayClash& clash) {
    std::string text = "冲";
    text.append(clash.animal).append("(").append(StemBranchText(clash.clashed)).append(")");
    return text;
}

std::string ShaText(const DayClash& clash) {
    std::string text = "煞";
    text.append(clash.shaDirection);
    return text;
}

}  // namespace qelmora
