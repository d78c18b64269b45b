#include "frontend-win32/autostart_menu.hpp"

#include <optional>

#include "shell/window_texts.hpp"
#include "frontend-win32/wide.hpp"
#include "platform/autostart.hpp"

namespace qelmora::win32ui {
namespace {

constexpr std::wstring_view kCaption = L"自动启动注册";
constexpr std::wstring_view kFirstRegistration = L"Qelmora，自动启动注册成功！\n\n确定后，程序缩小到右下角托盘区！\n\n";
constexpr std::wstring_view kRegisteredAgain = L"程序目录发生已经改变\n\n自动启动重新注册成功！\n";
constexpr std::wstring_view kCancelled = L"自动启动已经取消！\n";
constexpr std::wstring_view kRestored = L"自动启动注册成功！\n";
constexpr std::wstring_view kRegistrationFailed = L"自动启动注册失败！\n";
constexpr std::wstring_view kCancelFailed = L"自动启动取消失败！\n";
constexpr std::wstring_view kMachineEntry =
    L"旧版本在本机的自动启动项中登记了本程序，登录时它已自动启动，因此不再重复注册。\n\n"
    L"该项只能由管理员修改：如需取消，请以管理员身份打开注册表编辑器，删除\n"
    L"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run 下的值 Qelmora。\n";

constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Where the program remembers that it told the user about the machine-wide value.
constexpr wchar_t kSettingsKeyPath[] = L"Software\\Qelmora";
constexpr wchar_t kMachineNoticeValue[] = L"MachineEntryNoticeShown";

void Tell(const TellUser& tell, UINT icon, std::wstring_view text) {
    if (tell) tell({icon, std::wstring(kCaption), std::wstring(text)});
}

// The path a Run value starts: the text up to the end of its quotes, or up to the first blank.
std::wstring StartedPath(std::wstring command) {
    if (!command.empty() && command.front() == L'"') {
        const std::size_t end = command.find(L'"', 1);
        return command.substr(1, end == std::wstring::npos ? std::wstring::npos : end - 1);
    }
    return command;
}

std::optional<std::wstring> ReadMachineRunValue(REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS) return std::nullopt;
    wchar_t text[4096] = {};
    DWORD size = sizeof(text) - sizeof(wchar_t);
    const LSTATUS status = RegGetValueW(key, nullptr, Wide(kAutoStartEntryName).c_str(), RRF_RT_REG_SZ, nullptr, text, &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return std::wstring(text);
}

bool MachineNoticeShown() {
    DWORD shown = 0;
    DWORD size = sizeof(shown);
    return RegGetValueW(HKEY_CURRENT_USER, kSettingsKeyPath, kMachineNoticeValue, RRF_RT_REG_DWORD, nullptr, &shown, &size) ==
               ERROR_SUCCESS &&
           shown != 0;
}

void RememberMachineNotice() {
    const DWORD shown = 1;
    RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKeyPath, kMachineNoticeValue, REG_DWORD, &shown, sizeof(shown));
}

enum class ItemOffers { Nothing, Cancel, Restore };

// The first six characters: anything the menu adds behind the caption is not looked at.
ItemOffers WhatTheItemOffers(std::wstring_view caption) {
    const std::wstring_view start = caption.substr(0, 6);
    if (start == Wide(kCancelAutoStartCaption)) return ItemOffers::Cancel;
    if (start == Wide(kRestoreAutoStartCaption)) return ItemOffers::Restore;
    return ItemOffers::Nothing;
}

}  // namespace

bool MachineEntryStartsThis(std::string_view executablePath) {
    const std::wstring self = Wide(executablePath);
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        const std::optional<std::wstring> command = ReadMachineRunValue(view);
        if (!command || command->empty()) continue;
        // Windows paths compare without regard to letter case.
        if (CompareStringOrdinal(StartedPath(*command).c_str(), -1, self.c_str(), -1, TRUE) == CSTR_EQUAL) return true;
    }
    return false;
}

void RegisterAutoStart(std::string_view executablePath, const TellUser& tell) {
    if (MachineEntryStartsThis(executablePath)) {
        if (!MachineNoticeShown()) {
            Tell(tell, MB_ICONINFORMATION, kMachineEntry);
            RememberMachineNotice();
        }
        return;
    }
    const std::optional<std::string> current = platform::ReadAutoStartCommand(kAutoStartEntryName);
    if (!current) return;
    if (current->empty()) {
        if (!platform::EnableAutoStart(kAutoStartEntryName, executablePath)) {
            Tell(tell, MB_ICONWARNING, kRegistrationFailed);
            return;
        }
        Tell(tell, MB_ICONINFORMATION, kFirstRegistration);
    }
    const std::optional<std::string> again = platform::ReadAutoStartCommand(kAutoStartEntryName);
    if (!again || *again == platform::AutoStartCommand(executablePath)) return;
    if (!platform::EnableAutoStart(kAutoStartEntryName, executablePath)) {
        Tell(tell, MB_ICONWARNING, kRegistrationFailed);
        return;
    }
    Tell(tell, MB_ICONINFORMATION, kRegisteredAgain);
}

std::wstring ToggleAutoStart(std::wstring_view caption, std::string_view executablePath, const TellUser& tell) {
    const ItemOffers offer = WhatTheItemOffers(caption);
    if (offer == ItemOffers::Cancel) {
        if (MachineEntryStartsThis(executablePath)) {
            // Only an administrator can cancel the old machine-wide value: say how, change nothing.
            Tell(tell, MB_ICONINFORMATION, kMachineEntry);
            return std::wstring(caption);
        }
        if (!platform::DisableAutoStart(kAutoStartEntryName)) {
            Tell(tell, MB_ICONWARNING, kCancelFailed);
            return std::wstring(caption);
        }
        Tell(tell, MB_ICONINFORMATION, kCancelled);
        return Wide(kRestoreAutoStartCaption);
    }
    if (offer == ItemOffers::Restore) {
        if (!platform::EnableAutoStart(kAutoStartEntryName, executablePath)) {
            Tell(tell, MB_ICONWARNING, kRegistrationFailed);
            return std::wstring(caption);
        }
        Tell(tell, MB_ICONINFORMATION, kRestored);
        return Wide(kCancelAutoStartCaption);
    }
    return std::wstring(caption);
}

bool AutoStartInForce(std::string_view executablePath) {
    if (MachineEntryStartsThis(executablePath)) return true;
    const std::optional<std::string> current = platform::ReadAutoStartCommand(kAutoStartEntryName);
    return current && *current == platform::AutoStartCommand(executablePath);
}

}  // namespace qelmora::win32ui
