#pragma once

#include <string>

#include "engine/dates.hpp"

// The texts taken from the clock: the running clock of the window and today's date.
namespace qelmora {

struct ClockTexts {
    std::string clock;    // ClockLabel: 2012-03-08 09:05: (a colon and a blank at the end)
    std::string seconds;  // SecondsLabel, over the right end of the clock: 07
};

[[nodiscard]] ClockTexts FormatClock(const LocalDateTime& now);

// Today's date as xDate keeps it from start-up: TodayYear 2012, TodayMonth 3, TodayDay 08.
struct TodayTexts {
    std::string year;
    std::string month;
    std::string day;
};

[[nodiscard]] TodayTexts TodayTextsOf(const LocalDateTime& now);

}  // namespace qelmora
