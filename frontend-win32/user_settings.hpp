#pragma once

#include <string>

// The user's choices that outlive the program, kept in the user's registry under
// HKEY_CURRENT_USER\Software\Qelmora, subkey Calendar: whether the grid shows the traditional
// festivals (TraditionalFestivals) and the official holidays (Holidays), DWORDs 0 or 1, and where
// the holiday update fetches from (HolidaySource, a string with {year} for the year).
namespace qelmora::win32ui {

inline constexpr wchar_t kSettingsKey[] = L"Software\\Qelmora";

// On when the key or the value is missing: the layer is on by default.
[[nodiscard]] bool ReadTraditionalFestivalsSetting(const std::wstring& settingsKey);

// False when the value could not be written.
[[nodiscard]] bool WriteTraditionalFestivalsSetting(const std::wstring& settingsKey, bool on);

// The holiday layer: on when the key or the value is missing, as the festivals'.
[[nodiscard]] bool ReadHolidayLayerSetting(const std::wstring& settingsKey);
[[nodiscard]] bool WriteHolidayLayerSetting(const std::wstring& settingsKey, bool on);

// The update's source URL (UTF-8); the default source when none is kept. The presenter checks it
// before any fetch.
[[nodiscard]] std::string ReadHolidaySourceSetting(const std::wstring& settingsKey);

}  // namespace qelmora::win32ui
