#include "reminders/reminder_rules.hpp"

#include "reminders/reminder_value.hpp"

#include <algorithm>
#include <tuple>

namespace qelmora::reminders {
namespace {

struct HourCode {
    HourChoice choice;
    std::string_view code;
    std::string_view caption;
};

constexpr HourCode kHourCodes[] = {
    {HourChoice::EveryFullHour, "00", "全天整点提醒"},
    {HourChoice::TenOClock, "10", "早 10 点提醒"},
    {HourChoice::NoonTwelve, "12", "中 12 点提醒"},
    {HourChoice::SeventeenOClock, "17", "晚 17 点提醒"},
};

bool IsStored(std::string_view value) { return value != kNoReminder; }

}  // namespace

HourChoice HourChoiceOfCode(std::string_view hourCode) {
    for (const HourCode& entry : kHourCodes) {
        if (entry.code == hourCode) return entry.choice;
    }
    return HourChoice::None;
}

std::string_view HourCodeOf(HourChoice choice) {
    for (const HourCode& entry : kHourCodes) {
        if (entry.choice == choice) return entry.code;
    }
    return {};
}

std::string_view HourChoiceCaption(HourChoice choice) {
    for (const HourCode& entry : kHourCodes) {
        if (entry.choice == choice) return entry.caption;
    }
    return {};
}

std::string_view KindCaption(ReminderKind kind) {
    switch (kind) {
        case ReminderKind::Solar: return "阳历";
        case ReminderKind::Lunar: return "阴历";
        case ReminderKind::None: break;
    }
    return {};
}

bool IsReminderDue(std::string_view hourCode, TimeOfDay time) {
    if (time.minute != 0 || time.second != 0) return false;
    switch (HourChoiceOfCode(hourCode)) {
        case HourChoice::EveryFullHour: return time.hour >= 0 && time.hour <= 23;
        case HourChoice::TenOClock: return time.hour == 10;
        case HourChoice::NoonTwelve: return time.hour == 12;
        case HourChoice::SeventeenOClock: return time.hour == 17;
        case HourChoice::None: return false;
    }
    return false;
}

ShownReminder ShowStoredValue(ReminderKind kind, std::string_view value) {
    if (!IsStored(value) || kind == ReminderKind::None) return {};
    ReminderParts parts = SplitReminder(value);
    return ShownReminder{kind, HourChoiceOfCode(parts.hourCode), std::move(parts.note), true};
}

ShownReminder ChooseReminderToLoad(std::string_view solarValue, std::string_view lunarValue) {
    if (IsStored(lunarValue)) return ShowStoredValue(ReminderKind::Lunar, lunarValue);
    return ShowStoredValue(ReminderKind::Solar, solarValue);
}

std::string_view RefusalMessage(SaveRefusal refusal) {
    switch (refusal) {
        case SaveRefusal::NoKind: return "请选择阴阳历！";
        case SaveRefusal::NoHour: return "请选择提醒时段！";
        case SaveRefusal::NoNote: return "请填写提醒语！";
    }
    return {};
}

SaveDecision DecideSave(const DateReminderKeys& date, const EditorEntries& entries) {
    const std::string key = KeyToDelete(date, entries.kind);
    if (key.empty()) return {SaveRefusal::NoKind, {}};
    const std::string_view code = HourCodeOf(entries.hour);
    if (code.empty()) return {SaveRefusal::NoHour, {}};
    if (entries.note.empty()) return {SaveRefusal::NoNote, {}};
    return {std::nullopt, SavePlan{key, std::string(code) + "," + entries.note}};
}

std::string KeyToDelete(const DateReminderKeys& date, ReminderKind kind) {
    switch (kind) {
        case ReminderKind::Solar: return date.solar;
        case ReminderKind::Lunar: return date.lunar;
        case ReminderKind::None: return {};
    }
    return {};
}

std::vector<ShownReminder> RemindersToShow(CheckKind check, std::string_view solarValue, std::string_view lunarValue,
                                           TimeOfDay time) {
    std::vector<ShownReminder> shown;
    const auto consider = [&](ReminderKind kind, std::string_view value) {
        if (!IsStored(value)) return;
        if (check == CheckKind::Periodic && !IsReminderDue(SplitReminder(value).hourCode, time)) return;
        shown.push_back(ShowStoredValue(kind, value));
    };
    consider(ReminderKind::Solar, solarValue);
    consider(ReminderKind::Lunar, lunarValue);
    return shown;
}

bool DueOccurrences::FirstTime(const DueSecond& second, ReminderKind kind) {
    // Only a day's occurrences are kept: at most two kinds at 24 full hours.
    std::erase_if(shown_, [&](const Occurrence& shown) {
        return std::tie(shown.second.year, shown.second.month, shown.second.day) !=
               std::tie(second.year, second.month, second.day);
    });
    const bool seen = std::any_of(shown_.begin(), shown_.end(), [&](const Occurrence& shown) {
        return shown.second == second && shown.kind == kind;
    });
    if (seen) return false;
    shown_.push_back({second, kind});
    return true;
}

}  // namespace qelmora::reminders
