#include "app/autostart_registration.hpp"

#include <optional>

#include "app/window_texts.hpp"
#include "platform/autostart.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kCaption = "自动启动注册";
constexpr std::string_view kFirstRegistration = "Qelmora，自动启动注册成功！\n\n确定后，程序缩小到右下角托盘区！\n\n";
constexpr std::string_view kFirstRegistrationNoTray = "Qelmora，自动启动注册成功！\n\n";
constexpr std::string_view kRegisteredAgain = "程序目录发生已经改变\n\n自动启动重新注册成功！\n";
constexpr std::string_view kCancelled = "自动启动已经取消！\n";
constexpr std::string_view kRestored = "自动启动注册成功！\n";
constexpr std::string_view kRegistrationFailed = "自动启动注册失败！\n";
constexpr std::string_view kCancelFailed = "自动启动取消失败！\n";

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void Tell(const TellUser& tell, QMessageBox::Icon icon, std::string_view text) {
    if (tell) tell({icon, Text(kCaption), Text(text), {}});
}

void Inform(const TellUser& tell, std::string_view text) { Tell(tell, QMessageBox::Information, text); }
void Warn(const TellUser& tell, std::string_view text) { Tell(tell, QMessageBox::Warning, text); }

// The first six characters: anything the menu adds behind the caption is not looked at.
std::string_view CaptionStart(std::string_view caption) {
    const QString text = Text(caption);
    for (std::string_view known : {kCancelAutoStartCaption, kRestoreAutoStartCaption}) {
        if (text.left(6) == Text(known)) return known;
    }
    return {};
}

}  // namespace

void RegisterAutoStart(std::string_view valueName, std::string_view executablePath, const TellUser& tell,
                       bool hidesToTray) {
    const std::optional<std::string> current = platform::ReadAutoStartCommand(valueName);
    if (!current) return;
    if (current->empty()) {
        if (!platform::EnableAutoStart(valueName, executablePath)) {
            Warn(tell, kRegistrationFailed);
            return;
        }
        Inform(tell, hidesToTray ? kFirstRegistration : kFirstRegistrationNoTray);
    }
    const std::optional<std::string> again = platform::ReadAutoStartCommand(valueName);
    if (!again || *again == platform::AutoStartCommand(executablePath)) return;
    if (!platform::EnableAutoStart(valueName, executablePath)) {
        Warn(tell, kRegistrationFailed);
        return;
    }
    Inform(tell, kRegisteredAgain);
}

std::string ToggleAutoStart(std::string_view caption, std::string_view valueName, std::string_view executablePath,
                            const TellUser& tell) {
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
        if (!platform::EnableAutoStart(valueName, executablePath)) {
            Warn(tell, kRegistrationFailed);
            return std::string(caption);
        }
        Inform(tell, kRestored);
        return std::string(kCancelAutoStartCaption);
    }
    return std::string(caption);
}

bool AutoStartInForce(std::string_view valueName, std::string_view executablePath) {
    const std::optional<std::string> current = platform::ReadAutoStartCommand(valueName);
    return current && *current == platform::AutoStartCommand(executablePath);
}

}  // namespace qelmora
