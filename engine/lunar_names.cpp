/*
 * Builds the Chinese names of lunar years, months and days by picking characters out of fixed
 * lists by index and joining them. The display variants start from the key forms and change only
 * the leap-month prefix and day 20, so the stored keys keep their spelling.
 */
#include "engine/lunar_names.hpp"

#include <string_view>

#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

using detail::Modulo;

constexpr std::string_view kYearStems = "甲乙丙丁戊己庚辛壬癸";
constexpr std::string_view kYearBranches = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::string_view kZodiacAnimals = "鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr std::string_view kLunarMonthChars = "正二三四五六七八九十冬腊";
constexpr std::string_view kLunarDayTens = "初十廿三";
constexpr std::string_view kLunarDayUnits = "一二三四五六七八九十";

std::string Join(std::string_view first, std::string_view second, std::string_view suffix) {
    std::string text;
    text.reserve(first.size() + second.size() + suffix.size());
    text.append(first).append(second).append(suffix);
    return text;
}

// The index-th character of a name list; the indices below are checked to lie in the list.
std::string_view CharAt(std::string_view list, int index) {
    return detail::CharAt(list, static_cast<std::size_t>(index));
}

}  // namespace

std::string LunarYearName(int lunarYear) {
    // Year 4 is a 甲子 year, hence the offset: 2012 gives 2008, stem 8 (壬) and branch 4 (辰, 龙).
    const int stem = Modulo(lunarYear - 4, 10);
    const int branch = Modulo(lunarYear - 4, 12);
    return Join(CharAt(kYearStems, stem), CharAt(kYearBranches, branch), CharAt(kZodiacAnimals, branch)) + "年";
}

std::string LunarMonthName(int lunarMonth) {
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    return Join(CharAt(kLunarMonthChars, lunarMonth - 1), "", "月");
}

std::string LunarDayName(int lunarDay) {
    if (lunarDay < 1 || lunarDay > 30) return {};
    // The general rule below would turn 20 into 十十 and 30 into 廿十.
    if (lunarDay == 20 || lunarDay == 30) return Join(CharAt(kLunarDayTens, lunarDay / 10), "十", "");
    // Subtracting 1 keeps day 10 in the first ten: tens 0, unit 9, 初十.
    return Join(CharAt(kLunarDayTens, (lunarDay - 1) / 10), CharAt(kLunarDayUnits, (lunarDay - 1) % 10), "");
}

std::string LunarMonthDisplayName(int lunarMonth, bool inLeapMonth) {
    const std::string name = LunarMonthName(lunarMonth);
    // An invalid month stays empty rather than becoming a lone 闰.
    return inLeapMonth && !name.empty() ? "闰" + name : name;
}

std::string LunarDayDisplayName(int lunarDay) {
    return lunarDay == 20 ? "二十" : LunarDayName(lunarDay);
}

}  // namespace qelmora
