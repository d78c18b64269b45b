/*
 * Takes all six fields from one reading, so they belong to the same moment.
 */
#include <windows.h>

#include "platform/local_clock.hpp"

namespace qelmora::platform {

LocalClockReading ReadLocalClock() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace qelmora::platform
