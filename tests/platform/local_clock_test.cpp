// Built for both systems: in the Linux tests and in the Windows platform layer's own tests.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/local_clock.hpp"

namespace qelmora::platform {
namespace {

// The reading, turned back into a point in time by the C library's own local-time rules.
std::time_t AsTime(const LocalClockReading& reading) {
    std::tm local{};
    local.tm_year = reading.year - 1900;
    local.tm_mon = reading.month - 1;
    local.tm_mday = reading.day;
    local.tm_hour = reading.hour;
    local.tm_min = reading.minute;
    local.tm_sec = reading.second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(LocalClock, ReadsTheMomentInTheLocalTimeZone) {
    const std::time_t before = std::time(nullptr);
    const LocalClockReading reading = ReadLocalClock();
    const std::time_t after = std::time(nullptr);
    // Whole seconds on both sides; an hour's shift (a wrong zone, UTC) would fall far outside.
    EXPECT_GE(AsTime(reading), before - 1);
    EXPECT_LE(AsTime(reading), after + 1);
}

TEST(LocalClock, GivesCalendarFields) {
    const LocalClockReading reading = ReadLocalClock();
    EXPECT_GE(reading.year, 2024);
    EXPECT_GE(reading.month, 1);
    EXPECT_LE(reading.month, 12);
    EXPECT_GE(reading.day, 1);
    EXPECT_LE(reading.day, 31);
    EXPECT_LT(reading.hour, 24);
    EXPECT_LT(reading.minute, 60);
}

}  // namespace
}  // namespace qelmora::platform
