#include "shell/autostart_rules.hpp"

#include <optional>

#include "platform/autostart.hpp"
#include "shell/window_texts.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kCaption = "自动启动注册";
constexpr std::string_view kFirstRegistration = "Qelmora，自动启动注册成功！\n\n确定后，程序缩小到右下角托盘区！\n\n";
// Without a tray the window stays shown: the message must not send the user looking for it.
constexpr std::string_view kFirstRegistrationWithoutTray = "Qelmora，自动启动注册成功！\n";
constexpr std::string_view kRegisteredAgain = "程序目录发生已经改变\n\n自动启动重新注册成功！\n";
constexpr std::string_view kCancelled = "自动启动已经取消！\n";
constexpr std::string_view kRestored = "自动启动注册成功！\n";
constexpr std::string_view kRegistrationFailed = "自动启动注册失败！\n";
constexpr std::string_view kCancelFailed = "自动启动取消失败！\n";

void Tell(const TellShellMessage& tell, MessageTone tone, std::string_view text, std::string_view detail = {}) {
    if (tell) tell({tone, std::string(kCaption), std::string(text), std::string(detail)});
}

void Inform(const TellShellMessage& tell, std::string_view text) { Tell(tell, MessageTone::Information, text); }
void Warn(const TellShellMessage& tell, std::string_view text) { Tell(tell, MessageTone::Warning, text); }

// Why the desktop would not run an entry for this path, in the user's words; empty when it would.
std::string_view PathProblemText(platform::AutoStartPathProblem problem) {
    switch (problem) {
        case platform::AutoStartPathProblem::HoldsPercent:
            return "程序所在的路径含有 %，桌面会话无法从这样的路径自动启动程序。请把程序放到名称不含 % 的文件夹中。";
        case platform::AutoStartPathProblem::NotUtf8:
            return "程序所在的路径含有不是 UTF-8 编码的文件夹名，桌面会话不读这样的自动启动项。请把程序放到名称为 UTF-8 "
                   "编码的文件夹中。";
        case platform::AutoStartPathProblem::BreaksQuoting:
            return "程序所在的路径含有引号或控制字符，无法写成自动启动项。";
        case platform::AutoStartPathProblem::None: break;
    }
    return {};
}

// Writes the entry; on failure tells the user, with the reason when the path is the cause.
bool Enable(std::string_view valueName, std::string_view executablePath, const TellShellMessage& tell) {
    const std::string_view problem = PathProblemText(platform::CheckAutoStartPath(executablePath));
    if (problem.empty() && platform::EnableAutoStart(valueName, executablePath)) return true;
    Tell(tell, MessageTone::Warning, kRegistrationFailed, problem);
    return false;
}

// The caption the item shows, by its first six characters: anything the menu adds behind it is
// not looked at. Both captions are six characters of three UTF-8 bytes each.
std::string_view CaptionStart(std::string_view caption) {
    for (std::string_view known : {kCancelAutoStartCaption, kRestoreAutoStartCaption}) {
        if (caption.substr(0, known.size()) == known) return known;
    }
    return {};
}

}  // namespace

void RegisterAutoStart(std::string_view valueName, std::string_view executablePath, const TellShellMessage& tell,
                       bool trayPresent) {
    const std::optional<std::string> current = platform::ReadAutoStartCommand(valueName);
    if (!current) return;
    if (current->empty()) {
        if (Enable(valueName, executablePath, tell)) {
            Inform(tell, trayPresent ? kFirstRegistration : kFirstRegistrationWithoutTray);
        }
        return;
    }
    // An entry the user wrapped around this program (env VAR=value, nice...) is theirs to keep.
    if (platform::AutoStartEntryStarts(valueName, executablePath)) return;
    if (Enable(valueName, executablePath, tell)) Inform(tell, kRegisteredAgain);
}

std::string ToggleAutoStart(std::string_view caption, std::string_view valueName, std::string_view executablePath,
                            const TellShellMessage& tell) {
    const std::string_view state = CaptionStart(caption);
    if (state == kCancelAutoStartCaption) {
        if (!platform::DisableAutoStart(valueName)) {
            Warn(tell, kCancelFailed);
            return std::string(caption);
        }
        Inform(tell, kCancelled);
        return std::string(kRestoreAutoStartCaption);
    }
    if (state == kRestoreAutoStartCaption) {
        if (!Enable(valueName, executablePath, tell)) return std::string(caption);
        Inform(tell, kRestored);
        return std::string(kCancelAutoStartCaption);
    }
    return std::string(caption);
}

bool AutoStartInForce(std::string_view valueName, std::string_view executablePath) {
    return platform::AutoStartEntryStarts(valueName, executablePath);
}

}  // namespace qelmora
