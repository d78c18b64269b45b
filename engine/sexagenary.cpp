#include "engine/sexagenary.hpp"

#include <string_view>

#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

using detail::CharAt;
using detail::Modulo;

constexpr std::string_view kDayAndMonthStems = "癸甲乙丙丁戊己庚辛壬";
constexpr std::string_view kDayBranches = "亥子丑寅卯辰巳午未申酉戌";
constexpr std::string_view kMonthBranches = "丑寅卯辰巳午未申酉戌亥子";
constexpr std::string_view kYearStems = "甲乙丙丁戊己庚辛壬癸";
constexpr std::string_view kYearBranches = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::string_view kZodiacAnimals = "鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr std::string_view kLunarMonthChars = "正二三四五六七八九十冬腊";
constexpr std::string_view kLunarDayTens = "初十廿三";
constexpr std::string_view kLunarDayUnits = "一二三四五六七八九十";

// The shared terms of the stem and branch formulas, with January and February counted as
// months 13 and 14 of the previous year.
struct DayFormulaTerms {
    int monthTerm;    // (3M' + 3) div 5
    int centuryTerm;  // C div 4
    int yearTerm;     // 5y + y div 4
    int century;
    int evenMonthShift;
};

DayFormulaTerms TermsOf(int year, int month) {
    const bool countsAsPreviousYear = month == 1 || month == 2;
    const int shiftedYear = countsAsPreviousYear ? year - 1 : year;
    const int shiftedMonth = countsAsPreviousYear ? month + 12 : month;
    const int century = shiftedYear / 100;
    const int yearInCentury = shiftedYear % 100;
    return {(3 * shiftedMonth + 3) / 5, century / 4, 5 * yearInCentury + yearInCentury / 4, century,
            shiftedMonth % 2 == 0 ? 6 : 0};
}

std::string Join(std::string_view first, std::string_view second, std::string_view suffix) {
    std::string text;
    text.reserve(first.size() + second.size() + suffix.size());
    text.append(first).append(second).append(suffix);
    return text;
}

}  // namespace

int DayStemIndex(int year, int month, int day) {
    const DayFormulaTerms t = TermsOf(year, month);
    return Modulo(t.monthTerm + 4 * t.century + t.centuryTerm + t.yearTerm + day - 3, 10);
}

int DayBranchIndex(int year, int month, int day) {
    const DayFormulaTerms t = TermsOf(year, month);
    return Modulo(t.monthTerm + 8 * t.century + t.centuryTerm + t.yearTerm + day + t.evenMonthShift + 7, 12);
}

std::string DayStemBranchName(int year, int month, int day) {
    return Join(CharAt(kDayAndMonthStems, static_cast<std::size_t>(DayStemIndex(year, month, day))),
                CharAt(kDayBranches, static_cast<std::size_t>(DayBranchIndex(year, month, day))), "日");
}

std::string MonthStemBranchName(int stemIndex, int monthBranchIndex) {
    if (stemIndex < 0 || stemIndex > 9 || monthBranchIndex < 0 || monthBranchIndex > 11) return {};
    return Join(CharAt(kDayAndMonthStems, static_cast<std::size_t>(stemIndex)),
                CharAt(kMonthBranches, static_cast<std::size_t>(monthBranchIndex)), "月");
}

std::string LunarYearName(std::uint16_t lunarYear) {
    const auto stem = static_cast<std::size_t>(Modulo(lunarYear - 4, 10));
    const auto branch = static_cast<std::size_t>(Modulo(lunarYear - 4, 12));
    return Join(CharAt(kYearStems, stem), CharAt(kYearBranches, branch), CharAt(kZodiacAnimals, branch)) + "年";
}

std::string LunarMonthName(std::uint16_t lunarMonth) {
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    return Join(CharAt(kLunarMonthChars, lunarMonth - 1u), "", "月");
}

std::string LunarDayName(std::uint16_t lunarDay) {
    if (lunarDay < 1 || lunarDay > 30) return {};
    if (lunarDay == 20 || lunarDay == 30) return Join(CharAt(kLunarDayTens, lunarDay / 10u), "十", "");
    return Join(CharAt(kLunarDayTens, (lunarDay - 1u) / 10), CharAt(kLunarDayUnits, (lunarDay - 1u) % 10), "");
}

std::string LunarMonthDisplayName(std::uint16_t lunarMonth, bool inLeapMonth) {
    const std::string name = LunarMonthName(lunarMonth);
    return inLeapMonth && !name.empty() ? "闰" + name : name;
}

std::string LunarDayDisplayName(std::uint16_t lunarDay) {
    return lunarDay == 20 ? "二十" : LunarDayName(lunarDay);
}

}  // namespace qelmora
