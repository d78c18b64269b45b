#pragma once

#include <string>
#include <string_view>

#include "shell/autostart_rules.hpp"
#include "shell/user_choices.hpp"

// Start at login as the program does it, over the per-user rules (shell/autostart_rules.hpp): a
// value that an earlier version wrote into the machine-wide Run key (Windows) already starts the
// program at login. Then no per-user entry is added (the program would start twice), the user is
// told once how to remove the old value, which only an administrator can change, and the menu
// does not pretend to cancel it. Where there is no such value (always on Linux) the per-user rules
// alone apply.
namespace qelmora {

inline constexpr std::string_view kMachineEntryMessage =
    "旧版本在本机的自动启动项中登记了本程序，登录时它已自动启动，因此不再重复注册。\n\n"
    "该项只能由管理员修改：如需取消，请以管理员身份打开注册表编辑器，删除\n"
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run 下的值 Qelmora。\n";

struct ProgramAutoStart {
    std::string executablePath;
    bool trayPresent = true;
    // Where the program keeps that it told the user of the machine-wide value.
    KeptChoices choices;
};

// At start-up.
void RegisterProgramAutoStart(const ProgramAutoStart& program, const TellShellMessage& tell);

// The menu item: returns the caption the item gets next.
[[nodiscard]] std::string ToggleProgramAutoStart(std::string_view caption, const ProgramAutoStart& program,
                                                 const TellShellMessage& tell);

// Whether the program starts at login now: the item's caption at start.
[[nodiscard]] bool ProgramAutoStartInForce(const ProgramAutoStart& program);

}  // namespace qelmora
