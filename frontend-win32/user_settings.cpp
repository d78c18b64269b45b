#include "frontend-win32/user_settings.hpp"

#include <windows.h>

#include <optional>
#include <string_view>

namespace qelmora::win32ui {
namespace {

std::wstring CalendarKey(const std::wstring& settingsKey) { return settingsKey + L"\\Calendar"; }

constexpr wchar_t kTraditionalFestivalsValue[] = L"TraditionalFestivals";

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
