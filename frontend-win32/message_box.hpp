#pragma once

#include <windows.h>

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

[[nodiscard]] WindowsMessage ToWindowsMessage(const presenter::UserMessage& message);

// A message box over owner, waited for; on top of other windows, or with MB_SYSTEMMODAL (the
// start-up's messages, which have no owner) above every window.
void ShowMessageBox(HWND owner, const WindowsMessage& message, UINT placement = MB_TOPMOST);

}  // namespace qelmora::win32ui
