#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "holidays/holiday_update.hpp"
#include "platform/settings_store.hpp"

// The user's choices that outlive the program, one table for every front-end: where each is kept
// (group and key of the platform's settings, platform/settings_store.hpp), how, and what it reads
// as when nothing is kept. In Qelmora.conf on Linux: [Calendar] TraditionalFestivals=true,
// Holidays=true, HolidaySource=<URL>; [Reminders] Delivery=window; [Tray] ShowDate=false. Under
// HKEY_CURRENT_USER\Software\Qelmora on Windows: the subkey Calendar with the two switches as
// DWORDs and the source as text, the subkeys Reminders and Tray with the same texts as on Linux.
// A missing or unknown value reads as the default, so a damaged entry never stops the program.
namespace qelmora {

// One kept choice.
struct ChoiceRow {
    std::string_view group;
    std::string_view key;
    platform::SettingKind kind;
    std::string_view byDefault;  // what nothing kept reads as
};

inline constexpr ChoiceRow kTraditionalFestivalsChoice{"Calendar", "TraditionalFestivals", platform::SettingKind::Switch,
                                                       "true"};
inline constexpr ChoiceRow kHolidayLayerChoice{"Calendar", "Holidays", platform::SettingKind::Switch, "true"};
// The holiday update's source URL ({year} for the year); an empty value reads as the default too.
inline constexpr ChoiceRow kHolidaySourceChoice{"Calendar", "HolidaySource", platform::SettingKind::Text,
                                                holidays::kDefaultHolidaySource};
inline constexpr ChoiceRow kReminderDeliveryChoice{"Reminders", "Delivery", platform::SettingKind::Text, "window"};
inline constexpr ChoiceRow kTrayShowDateChoice{"Tray", "ShowDate", platform::SettingKind::Text, "false"};
// Windows: the user was told once that an earlier version's machine-wide value starts the program.
inline constexpr ChoiceRow kMachineEntryNoticeChoice{"", "MachineEntryNoticeShown", platform::SettingKind::Switch,
                                                     "false"};

// As Qt reads a stored boolean: off only for "false", "0" or an empty text (case and surrounding
// blanks do not matter); every other text is on.
[[nodiscard]] bool ReadsAsOn(std::string_view stored);

// How a due reminder comes up: the reminder editor over every window (as always), or a desktop
// notification.
enum class ReminderDelivery { Window, Notification };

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

// The kept choices read and written through the table; without a store nothing is kept and every
// choice reads as its default.
class KeptChoices {
public:
    explicit KeptChoices(std::shared_ptr<platform::SettingsStore> store = {}) : store_(std::move(store)) {}

    [[nodiscard]] bool IsOn(const ChoiceRow& row) const;
    [[nodiscard]] bool SetOn(const ChoiceRow& row, bool on) const;
    [[nodiscard]] std::string Text(const ChoiceRow& row) const;

    [[nodiscard]] ReminderDelivery Delivery() const;
    [[nodiscard]] bool SetDelivery(ReminderDelivery delivery) const;

    [[nodiscard]] bool Kept() const { return store_ != nullptr; }
    // Where the choices live, named when one cannot be kept.
    [[nodiscard]] std::string Place() const { return store_ ? store_->Place() : std::string(); }

private:
    [[nodiscard]] std::optional<std::string> Stored(const ChoiceRow& row) const;

    std::shared_ptr<platform::SettingsStore> store_;
};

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
