#pragma once

#include <optional>
#include <string>

#include "engine/dates.hpp"

// The tray icon's tip: the program's name, then what today is.
namespace qelmora {

struct TrayTipDay {
    SolarDate today;
    bool traditionalFestivals = true;  // the calendar's festival layer, as the grid shows it
    std::string holidayName;           // today's public holiday, empty when none is known
    int reminderCount = 0;             // the reminders today holds, solar and lunar
    // The note of a reminder whose notification went unanswered, until the user looks; none:
    // nothing was missed.
    std::optional<std::string> missedNote;
};

// The tip's line for a missed reminder: "未查看的提醒：" and the note's first line, cut to
// kMissedNoteLength characters with "…" (a tip holds little: 127 characters on Windows).
inline constexpr std::size_t kMissedNoteLength = 16;
[[nodiscard]] std::string MissedReminderLine(const std::string& note);

// Lines joined by '\n': "Qelmora"; the Gregorian date with its weekday ("2026年3月3日 星期二");
// the lunar date ("农历 丙午马年 正月十五"); today's festivals and holiday, when there are any,
// joined by "、" (a holiday named like one of the festivals only once); the reminder count ("今天有 2 条提醒" or "今天没有提醒"); the missed reminder's line, when there is one. Outside the calendar's
// years the lunar line and the festivals are left out.
[[nodiscard]] std::string TrayTipText(const TrayTipDay& day);

}  // namespace qelmora
