#pragma once

#include <windows.h>

#include "frontend-win32/autostart_menu.hpp"
#include "presenter/user_message.hpp"

// The presenters' messages as the Windows program shows them: a message box whose icon follows
// the message's tone, with the detail as a second paragraph.
namespace qelmora::win32ui {

[[nodiscard]] AutoStartMessage ToWindowsMessage(const presenter::UserMessage& message);

// A message box over owner, on top of other windows, waited for.
void ShowMessageBox(HWND owner, const AutoStartMessage& message);

}  // namespace qelmora::win32ui
