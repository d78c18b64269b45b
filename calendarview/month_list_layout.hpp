#pragma once

#include <array>

#include "calendarview/window_layout.hpp"

// The month's list of reminders (显示当月提醒), a part of the windows' layout table: its first
// size, margins, button and columns. Both front-ends build the list from it; sizes are pixels at
// 96 DPI.
namespace qelmora::layout {

inline constexpr Box kMonthListClient{0, 0, 520, 320};
inline constexpr int kMonthListMargin = 8;
// 关 闭, at the bottom right.
inline constexpr Box kMonthListCloseButton{0, 0, 80, 26};
// Date, kind, hour and note. The first three are at least this wide (wider when their texts
// need it); the note takes the room left, never less than its width here, so the list needs no
// horizontal scroll bar.
inline constexpr std::array<int, 4> kMonthListColumnWidths{90, 50, 90, 260};
inline constexpr int kMonthListSmallestNoteWidth = 120;

}  // namespace qelmora::layout
