#include "frontend-win32/window_class.hpp"

namespace qelmora::win32ui {

bool RegisterWindowClass(const WindowClass& windowClass) {
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof(registered);
    registered.style = windowClass.style;
    registered.lpfnWndProc = windowClass.procedure;
    registered.hInstance = GetModuleHandleW(nullptr);
    registered.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registered.hIcon = windowClass.icon;
    registered.hIconSm = windowClass.smallIcon;
    registered.hbrBackground = windowClass.background;
    registered.lpszClassName = windowClass.name;
    return RegisterClassExW(&registered) != 0;
}

HICON LoadResourceIcon(int id, int size, UINT flags) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, flags));
}

}  // namespace qelmora::win32ui
