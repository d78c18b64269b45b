#include "frontend-win32/autostart_menu.hpp"

#include <optional>
#include <string>

#include "shell/autostart_rules.hpp"
#include "shell/window_texts.hpp"
#include "frontend-win32/wide.hpp"
#include "platform/autostart.hpp"

namespace qelmora::win32ui {
namespace {

constexpr std::string_view kCaption = "自动启动注册";
constexpr std::string_view kMachineEntry =
    "旧版本在本机的自动启动项中登记了本程序，登录时它已自动启动，因此不再重复注册。\n\n"
    "该项只能由管理员修改：如需取消，请以管理员身份打开注册表编辑器，删除\n"
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run 下的值 Qelmora。\n";

constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Where the program remembers that it told the user about the machine-wide value.
constexpr wchar_t kSettingsKeyPath[] = L"Software\\Qelmora";
constexpr wchar_t kMachineNoticeValue[] = L"MachineEntryNoticeShown";

void TellMachineEntry(const TellShellMessage& tell) {
    if (tell) tell({MessageTone::Information, std::string(kCaption), std::string(kMachineEntry), {}});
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

void RegisterAutoStart(std::string_view executablePath, const TellShellMessage& tell) {
    if (MachineEntryStartsThis(executablePath)) {
        if (!MachineNoticeShown()) {
            TellMachineEntry(tell);
            RememberMachineNotice();
        }
        return;
    }
    qelmora::RegisterAutoStart(kAutoStartEntryName, executablePath, tell);
}

std::string ToggleAutoStart(std::string_view caption, std::string_view executablePath, const TellShellMessage& tell) {
    if (caption.starts_with(kCancelAutoStartCaption) && MachineEntryStartsThis(executablePath)) {
        // Only an administrator can cancel the old machine-wide value: say how, change nothing.
        TellMachineEntry(tell);
        return std::string(caption);
    }
    return qelmora::ToggleAutoStart(caption, kAutoStartEntryName, executablePath, tell);
}

bool AutoStartInForce(std::string_view executablePath) {
    return MachineEntryStartsThis(executablePath) || qelmora::AutoStartInForce(kAutoStartEntryName, executablePath);
}

}  // namespace qelmora::win32ui
