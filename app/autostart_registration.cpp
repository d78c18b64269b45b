/*
 * Joins the shell's start-at-login functions to the program's message boxes: each public function
 * wraps the caller's TellUser in a callback that converts the shell's messages, then calls the
 * shell's overload.
 */
#include "app/autostart_registration.hpp"

#include "qtsupport/qt_text.hpp"

namespace qelmora {
namespace {

UserMessage ToUserMessage(const ShellMessage& message) {
    const QMessageBox::Icon icon =
        message.tone == MessageTone::Warning ? QMessageBox::Warning : QMessageBox::Information;
    return {icon, Text(message.caption), Text(message.text), Text(message.detail)};
}

TellShellMessage Through(const TellUser& tell) {
    // An empty tell stays an empty callback; wrapped in a lambda it would throw when called.
    if (!tell) return {};
    // The lambda refers to tell without copying it, so it must not outlive tell.
    return [&tell](const ShellMessage& message) { tell(ToUserMessage(message)); };
}

}  // namespace

void RegisterAutoStart(std::string_view valueName, std::string_view executablePath, const TellUser& tell,
                       bool trayPresent) {
    RegisterAutoStart(valueName, executablePath, Through(tell), trayPresent);
}

std::string ToggleAutoStart(std::string_view caption, std::string_view valueName, std::string_view executablePath,
                            const TellUser& tell) {
    return ToggleAutoStart(caption, valueName, executablePath, Through(tell));
}

}  // namespace qelmora
