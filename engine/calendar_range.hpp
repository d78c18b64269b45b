#pragma once

#include <cstdint>

namespace qelmora {

// The built-in tables hold the Gregorian years 1901 to 2050 and the lunar years of the same
// numbers. Every engine operation answers a documented fixed value outside this range.
inline constexpr std::uint16_t kFirstYear = 1901;
inline constexpr std::uint16_t kLastYear = 2050;
inline constexpr int kYearCount = kLastYear - kFirstYear + 1;

[[nodiscard]] constexpr bool IsYearInRange(int year) {
    return year >= kFirstYear && year <= kLastYear;
}

[[nodiscard]] constexpr bool IsMonthInRange(int month) {
    return month >= 1 && month <= 12;
}

}  // namespace qelmora
