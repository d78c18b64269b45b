#pragma once

#include <compare>

// The two kinds of date the program handles, as values, and a moment of the local clock. A lunar
// date names its month by the number of the ordinary month; a day of a leap month (the repeated
// run of a month number) has the same number and isLeapMonth set.
namespace qelmora {

struct SolarDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend constexpr auto operator<=>(const SolarDate&, const SolarDate&) = default;
};

struct LunarDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..30
    bool isLeapMonth = false;
    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

// A moment of the local clock, as the front-ends read it: the date with the time of day.
struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    [[nodiscard]] constexpr SolarDate Date() const { return {year, month, day}; }
};

}  // namespace qelmora
