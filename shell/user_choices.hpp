#pragma once

#include <optional>
#include <string_view>

// The tray's choices about reminders and the icon, with the names and values they are kept under:
// in Qelmora.conf as [Reminders] Delivery=window and [Tray] ShowDate=false on Linux, under the
// program's registry key as the subkeys Reminders and Tray with the same values as text on
// Windows. A missing or unknown value reads as the default, so a damaged entry never stops the
// program.
namespace qelmora {

// How a due reminder comes up: the reminder editor over every window (as always), or a desktop
// notification.
enum class ReminderDelivery { Window, Notification };

inline constexpr std::string_view kRemindersSettingsGroup = "Reminders";
inline constexpr std::string_view kReminderDeliverySetting = "Delivery";
inline constexpr std::string_view kTraySettingsGroup = "Tray";
inline constexpr std::string_view kTrayShowDateSetting = "ShowDate";

inline constexpr ReminderDelivery kDefaultReminderDelivery = ReminderDelivery::Window;
inline constexpr bool kDefaultTrayShowDate = false;

// "window" or "notification".
[[nodiscard]] std::string_view ReminderDeliveryValue(ReminderDelivery delivery);

// The stored value as a choice; case and surrounding blanks do not matter. A missing or unknown
// value is the default, the window.
[[nodiscard]] ReminderDelivery ParseReminderDelivery(std::optional<std::string_view> stored);

// "true" or "false".
[[nodiscard]] std::string_view TrayShowDateValue(bool on);

// As Qt reads a stored boolean: "true" and "1" (and any other text but "false", "0" and the empty
// one) are on. A missing value is the default, off.
[[nodiscard]] bool ParseTrayShowDate(std::optional<std::string_view> stored);

// The tray menu's items for these choices.
inline constexpr std::string_view kReminderDeliveryMenuCaption = "提醒方式";
inline constexpr std::string_view kDeliveryWindowCaption = "弹出窗口";
inline constexpr std::string_view kDeliveryNotificationCaption = "桌面通知";
inline constexpr std::string_view kTrayShowDateCaption = "托盘图标显示日期";

// Told once when the desktop's notification service does not answer and a reminder comes up in
// the window instead.
inline constexpr std::string_view kNotificationUnavailableCaption = "桌面通知";
inline constexpr std::string_view kNotificationUnavailableMessage =
    "桌面通知服务没有响应，提醒改用弹出窗口显示。\n\n"
    "请确认桌面的通知服务正在运行；提醒方式仍保持为“桌面通知”，服务恢复后自动使用。";

}  // namespace qelmora
