#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "qtsupport/user_message.hpp"
#include "shell/autostart_rules.hpp"

// Start at login for the Qt program: the shell's rules (shell/autostart_rules.hpp), with their
// messages shown as the program's message boxes.
namespace qelmora {

using TellUser = std::function<void(const UserMessage&)>;

// The shell's RegisterAutoStart, ToggleAutoStart and AutoStartInForce, telling the user through
// tell.
void RegisterAutoStart(std::string_view valueName, std::string_view executablePath, const TellUser& tell,
                       bool trayPresent = true);
[[nodiscard]] std::string ToggleAutoStart(std::string_view caption, std::string_view valueName,
                                          std::string_view executablePath, const TellUser& tell);

}  // namespace qelmora
