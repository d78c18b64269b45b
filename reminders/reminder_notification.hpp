#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/dates.hpp"
#include "reminders/reminder_rules.hpp"

// What a desktop notification of a due reminder says and offers: its date, its kind, its note and,
// for a reminder that comes up after its second, the due time.
namespace qelmora::reminders {

struct NotificationText {
    std::string title;
    std::string body;
};

// Title: the Gregorian date and the kind ("2026年3月15日 阳历提醒"; a lunar reminder names the
// lunar date: "2026年2月16日 阴历腊月廿九提醒"). Body: the late mark ("10:00 的提醒") on a line of
// its own when lateDue is given, then the note. Plain text: a notifier that shows markup escapes it.
[[nodiscard]] NotificationText ReminderNotificationText(const SolarDate& date, ReminderKind kind, std::string_view note,
                                                        const std::optional<DueSecond>& lateDue = std::nullopt);

// The notification's actions: the key the notifier reports back and the caption the user sees.
// 查看 is the default action (the desktop notifications standard's key "default"): a click on the
// notification itself does what 查看 does.
inline constexpr std::string_view kViewReminderAction = "default";
inline constexpr std::string_view kViewReminderCaption = "查看";
inline constexpr std::string_view kSnoozeReminderAction = "snooze";
inline constexpr std::string_view kSnoozeReminderCaption = "稍后提醒";

// 稍后提醒 brings the same reminder up again this many minutes after the press, once per press.
inline constexpr int kSnoozeMinutes = 10;

}  // namespace qelmora::reminders
