#pragma once

#include <functional>
#include <string>
#include <string_view>

// Start at login as the tray menu and the start-up handle it, for both front-ends: every start
// makes sure the entry starts this executable, and the menu item cancels the entry and restores
// it. The user is told of every change in a message captioned "自动启动注册"; a change that could
// not be written is reported as such and never as done.
namespace qelmora {

inline constexpr std::string_view kAutoStartEntryName = "Qelmora";

enum class MessageTone { Information, Warning };

// A message for the user, as a front-end shows it in a message box.
struct ShellMessage {
    MessageTone tone = MessageTone::Information;
    std::string caption;
    std::string text;
    std::string detail;  // a second paragraph, such as why a write failed; may be empty
};

using TellShellMessage = std::function<void(const ShellMessage&)>;

// At start-up: an entry that is missing or cancelled is written (first message, which speaks of
// the tray only when there is one), one that starts another path is rewritten (second message),
// one that starts this executable, also behind a wrapper of the user's, is left alone. An entry
// whose place cannot be opened is left alone without a word. A path the desktop would not start
// is refused with the reason.
void RegisterAutoStart(std::string_view valueName, std::string_view executablePath, const TellShellMessage& tell,
                       bool trayPresent = true);

// The menu item: "取消自动启动" cancels the entry, "恢复自动启动" restores it. Returns the caption
// the item gets next; a change that failed keeps the caption, so the item always tells the state.
[[nodiscard]] std::string ToggleAutoStart(std::string_view caption, std::string_view valueName,
                                          std::string_view executablePath, const TellShellMessage& tell);

// Whether the entry starts this executable now: the item's caption at start.
[[nodiscard]] bool AutoStartInForce(std::string_view valueName, std::string_view executablePath);

}  // namespace qelmora
