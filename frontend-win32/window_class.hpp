#pragma once

#include <windows.h>

// The program's window classes, each registered in this module with the arrow cursor, and the
// icons of its resources they and its windows show.
namespace qelmora::win32ui {

struct WindowClass {
    const wchar_t* name = nullptr;
    WNDPROC procedure = nullptr;
    UINT style = 0;
    // The title bar's and the task bar's pictures; none: the system's.
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    // What the window's background is erased with; none: nothing.
    HBRUSH background = nullptr;
};

// Registers the class; whether it is registered. Callers register each class once.
[[nodiscard]] bool RegisterWindowClass(const WindowClass& windowClass);

// An icon resource of this module at size x size pixels; null when it cannot be loaded. A shared
// icon (LR_SHARED) is the system's to free; any other is the caller's, freed with DestroyIcon.
[[nodiscard]] HICON LoadResourceIcon(int id, int size, UINT flags = 0);

}  // namespace qelmora::win32ui
