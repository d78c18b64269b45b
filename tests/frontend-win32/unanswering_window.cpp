// A stand-in for a copy of the program that does not end when asked: a window of the program's
// main-window class that lets the tray menu's 关闭退出程序 command and the close request go
// unanswered. The installer test starts it to check that the installer and the uninstaller then
// refuse and change nothing; the test ends it with taskkill.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND || message == WM_CLOSE || message == WM_QUERYENDSESSION) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"QelmoraMainWindow";
    RegisterClassExW(&windowClass);
    // Shown, so that the test can see it come up.
    HWND window = CreateWindowExW(0, L"QelmoraMainWindow", L"Unanswering stand-in", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                  nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
