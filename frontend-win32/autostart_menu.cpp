#include "frontend-win32/autostart_menu.hpp"

#include <optional>
#include <string>

#include "shell/autostart_rules.hpp"
#include "shell/window_texts.hpp"
#include "frontend-win32/wide.hpp"
#include "platform/autostart.hpp"

namespace qelmora::win32ui {
namespace {

constexpr std::wstring_view kCaption = L"自动启动注册";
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

// The shell's message as a Windows message box shows it: the detail as a second paragraph.
AutoStartMessage ToWindowsMessage(const ShellMessage& message) {
    std::string text = message.text;
    if (!message.detail.empty()) text += "\n" + message.detail;
    return {message.tone == MessageTone::Warning ? UINT{MB_ICONWARNING} : UINT{MB_ICONINFORMATION}, Wide(message.caption),
            Wide(text)};
}

TellShellMessage Through(const TellUser& tell) {
    if (!tell) return {};
    return [&tell](const ShellMessage& message) { tell(ToWindowsMessage(message)); };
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
    qelmora::RegisterAutoStart(kAutoStartEntryName, executablePath, Through(tell));
}

std::wstring ToggleAutoStart(std::wstring_view caption, std::string_view executablePath, const TellUser& tell) {
    const std::string captionText = Narrow(caption);
    if (captionText.starts_with(kCancelAutoStartCaption) && MachineEntryStartsThis(executablePath)) {
        // Only an administrator can cancel the old machine-wide value: say how, change nothing.
        Tell(tell, MB_ICONINFORMATION, kMachineEntry);
        return std::wstring(caption);
    }
    return Wide(qelmora::ToggleAutoStart(captionText, kAutoStartEntryName, executablePath, Through(tell)));
}

bool AutoStartInForce(std::string_view executablePath) {
    return MachineEntryStartsThis(executablePath) || qelmora::AutoStartInForce(kAutoStartEntryName, executablePath);
}

}  // namespace qelmora::win32ui
