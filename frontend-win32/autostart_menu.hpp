#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "shell/autostart_rules.hpp"

// Start at login for the Windows program: the per-user Run value, checked at every start and
// toggled from the tray menu by the shell's rules (shell/autostart_rules.hpp), as on Linux. A value that an
// earlier version wrote into the machine-wide Run key already starts the program at login: then
// no per-user value is added (the program would start twice), and the user is told once how to
// remove the old value, which only an administrator can change.
namespace qelmora::win32ui {

// A message box as the Windows program shows it.
struct AutoStartMessage {
    UINT icon = MB_ICONINFORMATION;
    std::wstring caption;
    std::wstring text;
};

using TellUser = std::function<void(const AutoStartMessage&)>;

// At start-up: an entry that is missing or cancelled is written (first message), one that starts
// another path is rewritten (second message), a matching one is left alone.
void RegisterAutoStart(std::string_view executablePath, const TellShellMessage& tell);

// The menu item: "取消自动启动" cancels the entry, "恢复自动启动" restores it. Returns the caption
// the item gets next; a change that failed keeps the caption.
[[nodiscard]] std::string ToggleAutoStart(std::string_view caption, std::string_view executablePath,
                                          const TellShellMessage& tell);

// Whether the program starts at login now: the item's caption at start.
[[nodiscard]] bool AutoStartInForce(std::string_view executablePath);

// Whether the machine-wide Run key holds a value "Qelmora" that starts this executable.
[[nodiscard]] bool MachineEntryStartsThis(std::string_view executablePath);

}  // namespace qelmora::win32ui
