#pragma once

#include <string>

#include "shell/user_choices.hpp"

// The user's choices that outlive the program, kept in the user's registry under
// HKEY_CURRENT_USER\Software\Qelmora: whether the grid shows the traditional festivals (value
// TraditionalFestivals of the subkey Calendar, a DWORD, 0 or 1), how due reminders come up (value
// Delivery of the subkey Reminders, the text "window" or "notification") and whether the tray icon
// shows the day's number (value ShowDate of the subkey Tray, the text "true" or "false").
// The subkey Calendar also holds whether the grid shows the official holidays (Holidays, a DWORD 0
// or 1) and where the holiday update fetches from (HolidaySource, a string with {year} for the
// year).
namespace qelmora::win32ui {

inline constexpr wchar_t kSettingsKey[] = L"Software\\Qelmora";

// On when the key or the value is missing: the layer is on by default.
[[nodiscard]] bool ReadTraditionalFestivalsSetting(const std::wstring& settingsKey);

// False when the value could not be written.
[[nodiscard]] bool WriteTraditionalFestivalsSetting(const std::wstring& settingsKey, bool on);

// The window when the key or the value is missing or holds another text.
[[nodiscard]] ReminderDelivery ReadReminderDeliverySetting(const std::wstring& settingsKey);
[[nodiscard]] bool WriteReminderDeliverySetting(const std::wstring& settingsKey, ReminderDelivery delivery);

// Off when the key or the value is missing.
[[nodiscard]] bool ReadTrayShowDateSetting(const std::wstring& settingsKey);
[[nodiscard]] bool WriteTrayShowDateSetting(const std::wstring& settingsKey, bool on);

// The holiday layer: on when the key or the value is missing, as the festivals'.
[[nodiscard]] bool ReadHolidayLayerSetting(const std::wstring& settingsKey);
[[nodiscard]] bool WriteHolidayLayerSetting(const std::wstring& settingsKey, bool on);

// The update's source URL (UTF-8); the default source when none is kept. The presenter checks it
// before any fetch.
[[nodiscard]] std::string ReadHolidaySourceSetting(const std::wstring& settingsKey);

}  // namespace qelmora::win32ui
