#pragma once

#include <windows.h>

// The program's window classes: each registered in this module with the arrow cursor.
namespace qelmora::win32ui {

struct WindowClass {
    const wchar_t* name = nullptr;
    WNDPROC procedure = nullptr;
    UINT style = 0;
    // The title bar's and the task bar's pictures; none: the system's.
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

// Registers the class; whether it is registered. Callers register each class once.
[[nodiscard]] bool RegisterWindowClass(const WindowClass& windowClass);

}  // namespace qelmora::win32ui
