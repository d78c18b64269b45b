#include "frontend-win32/user_settings.hpp"

#include <windows.h>

#include <optional>
#include <string_view>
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

std::wstring Widened(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::wstring SubKey(const std::wstring& settingsKey, std::string_view group) { return settingsKey + L"\\" + Widened(group); }

// The text of a REG_SZ value as ASCII (the choices' values are), std::nullopt when it is missing,
// of another type or longer than any choice.
std::optional<std::string> ReadText(const std::wstring& key, std::string_view name) {
    wchar_t text[32] = {};
    DWORD size = sizeof(text);
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), Widened(name).c_str(), RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::string ascii;
    for (const wchar_t* c = text; *c != L'\0'; ++c) ascii.push_back(*c < 0x80 ? static_cast<char>(*c) : '?');
    return ascii;
}

bool WriteText(const std::wstring& key, std::string_view name, std::string_view value) {
    const std::wstring text = Widened(value);
    return RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), Widened(name).c_str(), REG_SZ, text.c_str(),
                           static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

std::optional<std::string_view> AsView(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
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

ReminderDelivery ReadReminderDeliverySetting(const std::wstring& settingsKey) {
    return ParseReminderDelivery(AsView(ReadText(SubKey(settingsKey, kRemindersSettingsGroup), kReminderDeliverySetting)));
}

bool WriteReminderDeliverySetting(const std::wstring& settingsKey, ReminderDelivery delivery) {
    return WriteText(SubKey(settingsKey, kRemindersSettingsGroup), kReminderDeliverySetting, ReminderDeliveryValue(delivery));
}

bool ReadTrayShowDateSetting(const std::wstring& settingsKey) {
    return ParseTrayShowDate(AsView(ReadText(SubKey(settingsKey, kTraySettingsGroup), kTrayShowDateSetting)));
}

bool WriteTrayShowDateSetting(const std::wstring& settingsKey, bool on) {
    return WriteText(SubKey(settingsKey, kTraySettingsGroup), kTrayShowDateSetting, TrayShowDateValue(on));
}

}  // namespace qelmora::win32ui
