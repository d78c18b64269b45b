/*
 * Works out the dog days and the nine nines from solar-term days and the day's stem, and words
 * them in Chinese. Bare day numbers stand for dates, with the month fixed by the function: July
 * for the start of 头伏, August for 末伏, December for the nines. The label functions turn a date into
 * its place in a period and pass that place to the text functions. A 0 day means the year has no
 * terms.
 */
#include "engine/seasonal_counts.hpp"

#include <string_view>

#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"
#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"
#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

constexpr int kGengStem = 7;  // 庚 in the day-stem numbering
constexpr int kDaysOfJune = 30;
constexpr int kDaysOfJuly = 31;
constexpr int kPeriodDays = 10;
constexpr int kNineNinesDays = 81;
// The winter solstice of 1900, before the term table, still opens the count of early 1901.
constexpr int kWinterSolstice1900 = 22;

// Texts of the counts write 1 to 20 as 一 … 十, 十一 … 十九 and 二十.
std::string Numeral(int n) {
    constexpr std::string_view kUnits = "一二三四五六七八九十";
    if (n >= 1 && n <= 10) return std::string(detail::CharAt(kUnits, static_cast<std::size_t>(n - 1)));
    // The unit restarts after ten: 14 takes index 3, 四, and gives 十四.
    if (n >= 11 && n <= 19) return "十" + std::string(detail::CharAt(kUnits, static_cast<std::size_t>(n - 11)));
    if (n == 20) return "二十";
    return {};
}

// Days from a date to the first 庚 day on or after it (0 when the date is itself a 庚 day).
int DaysToGengDay(int year, int month, int day) {
    return detail::Modulo(kGengStem - DayStemIndex(year, month, day), 10);
}

// A 0 from here means no solstice, so NineNinesStartDay must test for it before adding a day.
int WinterSolsticeDay(int year) {
    if (year == kFirstYear - 1) return kWinterSolstice1900;
    return IsYearInRange(year) ? SecondTermDay(year, 12) : 0;
}

}  // namespace

int DogDaysStartDay(int year) {
    if (!IsYearInRange(year)) return 0;
    const int solstice = SecondTermDay(year, 6);
    // The sum runs on in June days past the 30th. With the solstice on 21 June 2024, a 丙 day
    // (index 3), the first 庚 day is 4 days on: 21 + 4 + 20 = 45, which less June's 30 days is 15
    // July.
    const int thirdGengDayOfJune = solstice + DaysToGengDay(year, 6, solstice) + 2 * kPeriodDays;
    return thirdGengDayOfJune - kDaysOfJune;
}

int LastDogDaysStartDay(int year) {
    if (!IsYearInRange(year)) return 0;
    const int startOfAutumn = FirstTermDay(year, 8);
    return startOfAutumn + DaysToGengDay(year, 8, startOfAutumn);
}

int DogDaysLength(int year) {
    if (!IsYearInRange(year)) return 0;
    // Counts from the first day of 头伏 up to, but not including, that of 末伏: 15 July and 14 August
    // give 31 - 15 + 14 = 30, so the season has 40 days.
    const int daysBeforeLastPeriod = kDaysOfJuly - DogDaysStartDay(year) + LastDogDaysStartDay(year);
    return daysBeforeLastPeriod + kPeriodDays;
}

std::string DogDaysAnnouncement(int year) {
    if (!IsYearInRange(year)) return {};
    return "7月" + std::to_string(DogDaysStartDay(year)) + "日入伏，" + std::to_string(DogDaysLength(year)) + "天伏";
}

std::string DogDaysLabel(int year, int month, int day) {
    if (!IsYearInRange(year) || (month != 7 && month != 8)) return {};
    const int start = DogDaysStartDay(year);
    const int lastStart = LastDogDaysStartDay(year);
    if (month == 8 && day >= lastStart && day < lastStart + kPeriodDays) return DogDaysDayText(2, day - lastStart + 1);
    // August carries July's count on: with a start on 15 July, 1 August is 1 + 31 + 1 - 15 = 18,
    // the eighth day of 中伏.
    const int n = month == 7 ? day - start + 1 : day + kDaysOfJuly + 1 - start;
    if (n >= 1 && n <= DogDaysLength(year) - kPeriodDays) return DogDaysDayText(1, n);
    return {};
}

std::string DogDaysDayText(int period, int n) {
    if (period == 1 && n >= 1 && n <= kPeriodDays) return "头伏第" + Numeral(n) + "天";
    if (period == 1 && n > kPeriodDays && n <= 3 * kPeriodDays) return "中伏第" + Numeral(n - kPeriodDays) + "天";
    if (period == 2 && n >= 1 && n <= kPeriodDays) return "末伏第" + Numeral(n) + "天";
    return {};
}

int NineNinesStartDay(int year) {
    const int solstice = WinterSolsticeDay(year);
    return solstice == 0 ? 0 : solstice + 1;
}

std::string NineNinesAnnouncement(int year) {
    if (!IsYearInRange(year)) return {};
    return "12月" + std::to_string(NineNinesStartDay(year)) + "日，开始数九";
}

int NineNinesDayNumber(int year, int month, int day) {
    if (month != 12 && (month < 1 || month > 3)) return 0;
    // January to March belong to the count opened in the previous December, so early 1901 looks up
    // 1900.
    const int countYear = month == 12 ? year : year - 1;
    const int start = NineNinesStartDay(countYear);
    if (start == 0) return 0;
    return DaysBetween({countYear, 12, start}, {year, month, day}) + 1;
}

std::string NineNinesLabel(int year, int month, int day) {
    return NineNinesDayText(NineNinesDayNumber(year, month, day));
}

std::string NineNinesDayText(int n) {
    if (n < 1 || n > kNineNinesDays) return {};
    // Place 11 gives 10 / 9 + 1 = 2 and 10 % 9 + 1 = 2, so 二九第二天.
    return Numeral((n - 1) / 9 + 1) + "九第" + Numeral((n - 1) % 9 + 1) + "天";
}

}  // namespace qelmora
