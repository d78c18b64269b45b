/*
 * Names days and months by stem and branch. A day's two indices come from closed formulas over the
 * Gregorian date, with no table or reference day, and both draw on the terms TermsOf prepares. The
 * remainders index the name lists directly, so the order of each list is part of its formula.
 */
#include "engine/sexagenary.hpp"

#include <string_view>

#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

using detail::CharAt;
using detail::Modulo;

constexpr std::string_view kDayAndMonthStems = "癸甲乙丙丁戊己庚辛壬";
constexpr std::string_view kDayBranches = "亥子丑寅卯辰巳午未申酉戌";
// Starts at 丑, two places on from kDayBranches, so day and month branch indices are not
// interchangeable.
constexpr std::string_view kMonthBranches = "丑寅卯辰巳午未申酉戌亥子";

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
    // The year must shift before it is split: February 2000 counts as month 14 of 1999, century 19
    // and year 99.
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
    // For 1 January 2024 the terms are 8, 80, 5 and 120, so 213 + 1 - 3 = 211 and the index is 1,
    // 甲.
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
    // Without this check a negative index would become a huge offset and substr would throw.
    if (stemIndex < 0 || stemIndex > 9 || monthBranchIndex < 0 || monthBranchIndex > 11) return {};
    return Join(CharAt(kDayAndMonthStems, static_cast<std::size_t>(stemIndex)),
                CharAt(kMonthBranches, static_cast<std::size_t>(monthBranchIndex)), "月");
}

}  // namespace qelmora
