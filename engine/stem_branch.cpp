#include "engine/stem_branch.hpp"

#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"
#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

using detail::CharAt;
using detail::Modulo;

constexpr std::string_view kStems = "甲乙丙丁戊己庚辛壬癸";
constexpr std::string_view kBranches = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::string_view kAnimals = "鼠牛虎兔龙蛇马羊猴鸡狗猪";

// 1984 was a 甲子 year.
constexpr int kJiaZiYear = 1984;
constexpr int kFebruary = 2;

}  // namespace

std::string_view StemName(int stem) {
    if (stem < 0 || stem > 9) return {};
    return CharAt(kStems, static_cast<std::size_t>(stem));
}

std::string_view BranchName(int branch) {
    if (branch < 0 || branch > 11) return {};
    return CharAt(kBranches, static_cast<std::size_t>(branch));
}

std::string_view BranchAnimal(int branch) {
    if (branch < 0 || branch > 11) return {};
    return CharAt(kAnimals, static_cast<std::size_t>(branch));
}

std::string StemBranchText(StemBranch value) {
    std::string text(StemName(value.stem));
    text.append(BranchName(value.branch));
    return text;
}

StemBranch DayStemBranch(SolarDate date) {
    // engine/sexagenary counts stems from 癸 and branches from 亥.
    return {Modulo(DayStemIndex(date.year, date.month, date.day) - 1, 10),
            Modulo(DayBranchIndex(date.year, date.month, date.day) - 1, 12)};
}

StemBranch YearStemBranch(SolarDate date) {
    const bool beforeSpringBegins =
        date.month < kFebruary || (date.month == kFebruary && date.day < FirstTermDay(date.year, kFebruary));
    return StemBranchAt(date.year - (beforeSpringBegins ? 1 : 0) - kJiaZiYear);
}

int SolarMonthBranch(SolarDate date) {
    // The month's first term (节) starts the solar month of the branch as many places after 子 as
    // the Gregorian month's number: 小寒 starts 丑, 立春 寅 … 大雪 子.
    const bool beforeFirstTerm = date.day < FirstTermDay(date.year, date.month);
    return Modulo(date.month - (beforeFirstTerm ? 1 : 0), 12);
}

}  // namespace qelmora
