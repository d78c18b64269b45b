#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "presenter/user_message.hpp"

// The presenters' messages as the Windows program shows them: a message box whose icon follows
// the message's tone, with the detail as a second paragraph.
namespace qelmora::win32ui {

// A message box as the Windows program shows it.
struct WindowsMessage {
    UINT icon = MB_ICONINFORMATION;
    std::wstring caption;
    std::wstring text;
};

using TellUser = std::function<void(const WindowsMessage&)>;

[[nodiscard]] WindowsMessage ToWindowsMessage(const presenter::UserMessage& message);

// A message box over owner, on top of other windows, waited for.
void ShowMessageBox(HWND owner, const WindowsMessage& message);

// The start-up's message: a system-modal box without owner, above every window, waited for.
void ShowStartupMessage(const presenter::UserMessage& message);

}  // namespace qelmora::win32ui
