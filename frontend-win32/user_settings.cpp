#include "frontend-win32/user_settings.hpp"

#include <windows.h>

namespace qelmora::win32ui {
namespace {

std::wstring CalendarKey(const std::wstring& settingsKey) { return settingsKey + L"\\Calendar"; }

constexpr wchar_t kTraditionalFestivalsValue[] = L"TraditionalFestivals";

}  // namespace

bool ReadTraditionalFestivalsSetting(const std::wstring& settingsKey) {
    DWORD value = 1;
    DWORD size = sizeof(value);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, CalendarKey(settingsKey).c_str(), kTraditionalFestivalsValue,
                                        RRF_RT_REG_DWORD, nullptr, &value, &size);
    return status != ERROR_SUCCESS || value != 0;
}

bool WriteTraditionalFestivalsSetting(const std::wstring& settingsKey, bool on) {
    const DWORD value = on ? 1 : 0;
    return RegSetKeyValueW(HKEY_CURRENT_USER, CalendarKey(settingsKey).c_str(), kTraditionalFestivalsValue, REG_DWORD,
                           &value, sizeof(value)) == ERROR_SUCCESS;
}

}  // namespace qelmora::win32ui
