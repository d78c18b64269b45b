#include "calendarview/clock_texts.hpp"

#include <array>
#include <cstdio>

namespace qelmora {
namespace {

std::string Padded(int value, int width) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%0*d", width, value);
    return buffer.data();
}

}  // namespace

ClockTexts FormatClock(const LocalDateTime& now) {
    return {Padded(now.year, 4) + "-" + Padded(now.month, 2) + "-" + Padded(now.day, 2) + " " + Padded(now.hour, 2) +
                ":" + Padded(now.minute, 2) + ": ",
            Padded(now.second, 2)};
}

TodayTexts TodayTextsOf(const LocalDateTime& now) {
    return {Padded(now.year, 4), std::to_string(now.month), Padded(now.day, 2)};
}

}  // namespace qelmora
