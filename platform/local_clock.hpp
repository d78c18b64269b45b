#pragma once

// The system clock read in the user's time zone.
namespace qelmora::platform {

// A moment of the local clock: the calendar date with the time of day.
struct LocalClockReading {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
};

[[nodiscard]] LocalClockReading ReadLocalClock();

}  // namespace qelmora::platform
