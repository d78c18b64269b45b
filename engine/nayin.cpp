#include "engine/nayin.hpp"

#include <array>

namespace qelmora {
namespace {

// The thirty 纳音 of the sexagenary cycle, one for each pair of places from 甲子乙丑 to 壬戌癸亥,
// as the almanacs print them (六十甲子纳音歌: 甲子乙丑海中金, 丙寅丁卯炉中火 …). Their elements
// follow the 大衍 rule the tests check: 49 less the numbers of the pair's stems and branches,
// taken modulo 5, names an element (1 水 2 火 3 木 4 金 5 土), and the 纳音 is the element it
// engenders.
constexpr std::array<std::string_view, 30> kNayin{
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "砂中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水",
};

}  // namespace

std::string_view NayinName(StemBranch value) {
    return kNayin[static_cast<std::size_t>(CycleIndexOf(value) / 2)];
}

}  // namespace qelmora
