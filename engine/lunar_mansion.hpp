#pragma once

#include <string_view>

#include "engine/dates.hpp"

// The lunar mansion of the day (二十八宿值日): the 28 mansions follow each other day by day in an
// unbroken cycle, four weeks long, each on the weekday of its luminary (角木蛟 on a Thursday).
namespace qelmora {

struct LunarMansion {
    std::string_view name;  // 斗木獬: the mansion, its luminary, its animal
    bool lucky = false;     // 吉 or 凶
};

// 0 = 角木蛟 … 27 = 轸水蚓; positions wrap around.
[[nodiscard]] LunarMansion LunarMansionAt(int position);

// The position of the day's mansion (0..27).
[[nodiscard]] int LunarMansionPosition(SolarDate date);

[[nodiscard]] LunarMansion LunarMansionOf(SolarDate date);

// 吉 or 凶
[[nodiscard]] std::string_view MansionLuckName(const LunarMansion& mansion);

}  // namespace qelmora
