#include "engine/lunar_mansion.hpp"

#include <array>

#include "engine/gregorian.hpp"
#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

// The 28 mansions from 角 in the four palaces (东方青龙 角亢氐房心尾箕, 北方玄武 斗牛女虚危室壁,
// 西方白虎 奎娄胃昴毕觜参, 南方朱雀 井鬼柳星张翼轸). Each palace's seven take the luminaries
// 木 金 土 日 月 火 水, the planets of Thursday, Friday, Saturday, Sunday, Monday, Tuesday and
// Wednesday. 吉 and 凶 as the 二十八宿 verses give them (角星造作主荣昌 …, 亢星造作长房当 …).
constexpr std::array<LunarMansion, 28> kMansions{{
    {"角木蛟", true},  {"亢金龙", false}, {"氐土貉", false}, {"房日兔", true},  {"心月狐", false},
    {"尾火虎", true},  {"箕水豹", true},  {"斗木獬", true},  {"牛金牛", false}, {"女土蝠", false},
    {"虚日鼠", false}, {"危月燕", false}, {"室火猪", true},  {"壁水貐", true},  {"奎木狼", false},
    {"娄金狗", true},  {"胃土雉", true},  {"昴日鸡", false}, {"毕月乌", true},  {"觜火猴", false},
    {"参水猿", true},  {"井木犴", true},  {"鬼金羊", false}, {"柳土獐", false}, {"星日马", false},
    {"张月鹿", true},  {"翼火蛇", false}, {"轸水蚓", true},
}};

// A day of 角木蛟 the cycle is counted from: Thursday, 10 December 2026 (a week before the 斗木獬
// of 17 December 2026; Thursday, 1 January 1970 was 斗木獬 as well).
constexpr SolarDate kHornDay{2026, 12, 10};

}  // namespace

LunarMansion LunarMansionAt(int position) {
    return kMansions[static_cast<std::size_t>(detail::Modulo(position, 28))];
}

int LunarMansionPosition(SolarDate date) { return detail::Modulo(DaysBetween(kHornDay, date), 28); }

LunarMansion LunarMansionOf(SolarDate date) { return LunarMansionAt(LunarMansionPosition(date)); }

std::string_view MansionLuckName(const LunarMansion& mansion) { return mansion.lucky ? "吉" : "凶"; }

}  // namespace qelmora
