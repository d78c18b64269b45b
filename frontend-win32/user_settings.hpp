#pragma once

#include <string>

// The user's choices that outlive the program, kept in the user's registry under
// HKEY_CURRENT_USER\Software\Qelmora. Today one: whether the grid shows the traditional festivals
// (value TraditionalFestivals of the subkey Calendar, a DWORD, 0 or 1).
namespace qelmora::win32ui {

inline constexpr wchar_t kSettingsKey[] = L"Software\\Qelmora";

// On when the key or the value is missing: the layer is on by default.
[[nodiscard]] bool ReadTraditionalFestivalsSetting(const std::wstring& settingsKey);

// False when the value could not be written.
[[nodiscard]] bool WriteTraditionalFestivalsSetting(const std::wstring& settingsKey, bool on);

}  // namespace qelmora::win32ui
