#include "engine/pentads.hpp"

#include <algorithm>
#include <array>

#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

// 七十二候 in the wording of the 逸周书·时训解 as the modern almanacs print it, three to a term,
// the terms in the engine's order from 小寒 (1) to 冬至 (24).
constexpr std::array<std::string_view, 72> kPentads{
    "雁北乡", "鹊始巢", "雉始雊",            // 小寒
    "鸡始乳", "征鸟厉疾", "水泽腹坚",        // 大寒
    "东风解冻", "蛰虫始振", "鱼陟负冰",      // 立春
    "獭祭鱼", "候雁北", "草木萌动",          // 雨水
    "桃始华", "仓庚鸣", "鹰化为鸠",          // 惊蛰
    "玄鸟至", "雷乃发声", "始电",            // 春分
    "桐始华", "田鼠化为鴽", "虹始见",        // 清明
    "萍始生", "鸣鸠拂其羽", "戴胜降于桑",    // 谷雨
    "蝼蝈鸣", "蚯蚓出", "王瓜生",            // 立夏
    "苦菜秀", "靡草死", "麦秋至",            // 小满
    "螳螂生", "鵙始鸣", "反舌无声",          // 芒种
    "鹿角解", "蜩始鸣", "半夏生",            // 夏至
    "温风至", "蟋蟀居壁", "鹰始挚",          // 小暑
    "腐草为萤", "土润溽暑", "大雨行时",      // 大暑
    "凉风至", "白露降", "寒蝉鸣",            // 立秋
    "鹰乃祭鸟", "天地始肃", "禾乃登",        // 处暑
    "鸿雁来", "玄鸟归", "群鸟养羞",          // 白露
    "雷始收声", "蛰虫坯户", "水始涸",        // 秋分
    "鸿雁来宾", "雀入大水为蛤", "菊有黄花",  // 寒露
    "豺乃祭兽", "草木黄落", "蛰虫咸俯",      // 霜降
    "水始冰", "地始冻", "雉入大水为蜃",      // 立冬
    "虹藏不见", "天气上升地气下降", "闭塞而成冬",  // 小雪
    "鹖鴠不鸣", "虎始交", "荔挺出",          // 大雪
    "蚯蚓结", "麋角解", "水泉动",            // 冬至
};

constexpr int kPentadsPerTerm = 3;
constexpr int kDaysPerPentad = 5;
constexpr int kWinterSolstice = 24;
// The term tables start in 1901; the days before its 小寒 count from the winter solstice of 1900.
constexpr SolarDate kWinterSolsticeOf1900{1900, 12, 22};

struct TermStart {
    int term = 0;
    SolarDate day;
};

// The latest term on or before the date.
TermStart TermStartOf(SolarDate date) {
    const std::uint16_t second = SecondTermDay(date.year, date.month);
    if (date.day >= second) return {2 * date.month, {date.year, date.month, second}};
    const std::uint16_t first = FirstTermDay(date.year, date.month);
    if (date.day >= first) return {2 * date.month - 1, {date.year, date.month, first}};
    if (date.month > 1) {
        return {2 * date.month - 2, {date.year, date.month - 1, SecondTermDay(date.year, date.month - 1)}};
    }
    if (date.year == kFirstYear) return {kWinterSolstice, kWinterSolsticeOf1900};
    return {kWinterSolstice, {date.year - 1, 12, SecondTermDay(date.year - 1, 12)}};
}

}  // namespace

std::string_view PentadName(int term, int pentad) {
    if (term < 1 || term > 24 || pentad < 0 || pentad >= kPentadsPerTerm) return {};
    return kPentads[static_cast<std::size_t>((term - 1) * kPentadsPerTerm + pentad)];
}

std::string_view PentadOf(SolarDate date) {
    const TermStart start = TermStartOf(date);
    const int pentad = std::min(DaysBetween(start.day, date) / kDaysPerPentad, kPentadsPerTerm - 1);
    return PentadName(start.term, pentad);
}

}  // namespace qelmora
