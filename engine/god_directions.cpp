#include "engine/god_directions.hpp"

#include <array>

namespace qelmora {
namespace {

// 喜神方位歌: 甲己在艮乙庚乾，丙辛坤位喜神安，丁壬只在离宫坐，戊癸原在巽上眠. The trigrams'
// directions: 艮 东北, 乾 西北, 坤 西南, 离 正南, 巽 东南. The five pairs of stems five apart
// (甲己, 乙庚 …) share a direction.
constexpr std::array<std::string_view, 10> kJoyGod{
    "东北", "西北", "西南", "正南", "东南", "东北", "西北", "西南", "正南", "东南",
};

// 财神方位歌: 甲乙东北是财神，丙丁向在西南寻，戊己正北坐方位，庚辛正东去安身，壬癸原来正南坐.
// The five pairs of neighbouring stems (甲乙, 丙丁 …) share a direction.
constexpr std::array<std::string_view, 10> kWealthGod{
    "东北", "东北", "西南", "西南", "正北", "正北", "正东", "正东", "正南", "正南",
};

}  // namespace

std::string_view JoyGodDirection(int dayStem) {
    if (dayStem < 0 || dayStem > 9) return {};
    return kJoyGod[static_cast<std::size_t>(dayStem)];
}

std::string_view WealthGodDirection(int dayStem) {
    if (dayStem < 0 || dayStem > 9) return {};
    return kWealthGod[static_cast<std::size_t>(dayStem)];
}

}  // namespace qelmora
