#include "frontend-win32/user_settings.hpp"

#include <windows.h>

#include "frontend-win32/wide.hpp"
#include "holidays/holiday_update.hpp"

namespace qelmora::win32ui {
namespace {

std::wstring CalendarKey(const std::wstring& settingsKey) { return settingsKey + L"\\Calendar"; }

constexpr wchar_t kTraditionalFestivalsValue[] = L"TraditionalFestivals";
constexpr wchar_t kHolidaysValue[] = L"Holidays";
constexpr wchar_t kHolidaySourceValue[] = L"HolidaySource";
// A URL template is short; a longer value is not ours and is not read.
constexpr DWORD kMaxSourceBytes = 2048;

bool ReadSwitch(const std::wstring& settingsKey, const wchar_t* name) {
    DWORD value = 1;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, CalendarKey(settingsKey).c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return status != ERROR_SUCCESS || value != 0;
}

bool WriteSwitch(const std::wstring& settingsKey, const wchar_t* name, bool on) {
    const DWORD value = on ? 1 : 0;
    return RegSetKeyValueW(HKEY_CURRENT_USER, CalendarKey(settingsKey).c_str(), name, REG_DWORD, &value, sizeof(value)) ==
           ERROR_SUCCESS;
}

}  // namespace

bool ReadTraditionalFestivalsSetting(const std::wstring& settingsKey) {
    return ReadSwitch(settingsKey, kTraditionalFestivalsValue);
}

bool WriteTraditionalFestivalsSetting(const std::wstring& settingsKey, bool on) {
    return WriteSwitch(settingsKey, kTraditionalFestivalsValue, on);
}

bool ReadHolidayLayerSetting(const std::wstring& settingsKey) { return ReadSwitch(settingsKey, kHolidaysValue); }

bool WriteHolidayLayerSetting(const std::wstring& settingsKey, bool on) {
    return WriteSwitch(settingsKey, kHolidaysValue, on);
}

std::string ReadHolidaySourceSetting(const std::wstring& settingsKey) {
    std::wstring value(kMaxSourceBytes / sizeof(wchar_t), L'\0');
    DWORD size = kMaxSourceBytes;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, CalendarKey(settingsKey).c_str(), kHolidaySourceValue,
                                        RRF_RT_REG_SZ, nullptr, value.data(), &size);
    if (status != ERROR_SUCCESS) return std::string(holidays::kDefaultHolidaySource);
    value.resize(wcslen(value.c_str()));
    if (value.empty()) return std::string(holidays::kDefaultHolidaySource);
    return Narrow(value);
}

}  // namespace qelmora::win32ui
