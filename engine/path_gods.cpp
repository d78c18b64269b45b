#include "engine/path_gods.hpp"

#include <array>

#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

// The twelve in their fixed order; 青龙 明堂 金匮 天德 玉堂 司命 are the 黄道 gods, the other six
// the 黑道 ones (青龙明堂与天刑，朱雀金匮天德神，白虎玉堂天牢黑，玄武司命勾陈分).
constexpr std::array<PathGod, 12> kPathGods{{
    {"青龙", true}, {"明堂", true}, {"天刑", false}, {"朱雀", false}, {"金匮", true}, {"天德", true},
    {"白虎", false}, {"玉堂", true}, {"天牢", false}, {"玄武", false}, {"司命", true}, {"勾陈", false},
}};

// Where 青龙 stands: 子午 governing, on 申; 丑未 on 戌; 寅申 on 子; 卯酉 on 寅; 辰戌 on 辰; 巳亥 on 午
// (寅申需加子，卯酉却在寅 …): two branches on for each branch the governing one moves.
constexpr int kAzureDragonUnderZi = 8;

}  // namespace

PathGod PathGodAt(int position) {
    return kPathGods[static_cast<std::size_t>(detail::Modulo(position, 12))];
}

PathGod PathGodOf(int governingBranch, int branch) {
    const int azureDragon = kAzureDragonUnderZi + 2 * governingBranch;
    return PathGodAt(branch - azureDragon);
}

std::string_view PathKindName(const PathGod& god) { return god.yellowPath ? "黄道" : "黑道"; }

}  // namespace qelmora
