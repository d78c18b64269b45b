#include "engine/pengzu_taboos.hpp"

#include <array>

namespace qelmora {
namespace {

// 彭祖百忌 as the almanacs print it: ten verses of the stems, 甲 to 癸, then twelve of the
// branches, 子 to 亥; each names its stem or branch first, then what not to do on its day.
constexpr std::array<std::string_view, 10> kStemTaboos{
    "甲不开仓财物耗散", "乙不栽植千株不长", "丙不修灶必见灾殃", "丁不剃头头必生疮", "戊不受田田主不祥",
    "己不破券二比并亡", "庚不经络织机虚张", "辛不合酱主人不尝", "壬不泱水更难提防", "癸不词讼理弱敌强",
};

constexpr std::array<std::string_view, 12> kBranchTaboos{
    "子不问卜自惹祸殃", "丑不冠带主不还乡", "寅不祭祀神鬼不尝", "卯不穿井水泉不香",
    "辰不哭泣必主重丧", "巳不远行财物伏藏", "午不苫盖屋主更张", "未不服药毒气入肠",
    "申不安床鬼祟入房", "酉不会客醉坐颠狂", "戌不吃犬作怪上床", "亥不嫁娶不利新郎",
};

}  // namespace

std::string_view PengZuStemTaboo(int stem) {
    if (stem < 0 || stem > 9) return {};
    return kStemTaboos[static_cast<std::size_t>(stem)];
}

std::string_view PengZuBranchTaboo(int branch) {
    if (branch < 0 || branch > 11) return {};
    return kBranchTaboos[static_cast<std::size_t>(branch)];
}

std::string PengZuTaboos(StemBranch day) {
    std::string text(PengZuStemTaboo(day.stem));
    text.append(" ").append(PengZuBranchTaboo(day.branch));
    return text;
}

}  // namespace qelmora
