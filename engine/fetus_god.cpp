#include "engine/fetus_god.hpp"

#include <array>

namespace qelmora {
namespace {

// 六十甲子胎神占方, 甲子 to 癸亥, as the almanacs (通书) print it. Each place joins the stem's
// part of the house (甲己 门, 乙庚 碓磨, 丙辛 厨灶, 丁壬 仓库, 戊癸 房床) and the branch's (子午 碓,
// 丑未 厕, 寅申 炉, 卯酉 门, 辰戌 栖, 巳亥 床), then where it lies: the god walks round the house
// outside (外东南, 外正南 … 外正北), stays in the rooms (房内北, 房内中, 房内南, 房内西, 房内东,
// 房内中) and goes out again from 外东北 by 外正东 to 外东南.
constexpr std::array<std::string_view, 60> kFetusGodPlaces{
    "占门碓外东南", "碓磨厕外东南", "厨灶炉外正南", "仓库门外正南", "房床栖外正南", "占门床外正南",
    "占碓磨外正南", "厨灶厕外西南", "仓库炉外西南", "房床门外西南", "门鸡栖外西南", "碓磨床外西南",
    "厨灶碓外西南", "仓库厕外正西", "房床炉外正西", "大门外正西",   "碓磨栖外正西", "厨灶床外正西",
    "仓库碓外西北", "房床厕外西北", "占门炉外西北", "碓磨门外西北", "厨灶栖外西北", "仓库床外西北",
    "房床碓外正北", "占门厕外正北", "碓磨炉外正北", "厨灶门外正北", "仓库栖外正北", "占房床房内北",
    "占门碓房内北", "碓磨厕房内北", "厨灶炉房内北", "仓库门房内北", "房床栖房内中", "占门床房内中",
    "占碓磨房内南", "厨灶厕房内南", "仓库炉房内南", "房床门房内西", "门鸡栖房内东", "碓磨床房内东",
    "厨灶碓房内东", "仓库厕房内东", "房床炉房内中", "占大门外东北", "碓磨栖外东北", "厨灶床外东北",
    "仓库碓外东北", "房床厕外东北", "占门炉外东北", "碓磨门外正东", "厨灶栖外正东", "仓库床外正东",
    "房床碓外正东", "占门厕外正东", "碓磨炉外东南", "厨灶门外东南", "仓库栖外东南", "占房床外东南",
};

}  // namespace

std::string_view FetusGodPlace(StemBranch day) {
    return kFetusGodPlaces[static_cast<std::size_t>(CycleIndexOf(day))];
}

}  // namespace qelmora
