// The Windows program: one copy per session, hidden in the notification area after start.
#include <windows.h>

#include <commctrl.h>

#include "shell/window_texts.hpp"
#include "frontend-win32/calendar_window.hpp"
#include "frontend-win32/main_window.hpp"
#include "holidays/holiday_store.hpp"
#include "frontend-win32/store_place.hpp"
#include "frontend-win32/user_settings.hpp"
#include "frontend-win32/wide.hpp"
#include "platform/autostart.hpp"
#include "platform/single_instance.hpp"

namespace {

// Created when the process starts, before any window, so that it captures the start-up date first.
qelmora::win32ui::CalendarWindow TheCalendar;

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace qelmora;
    const platform::SingleInstanceGuard guard{std::string(kSingleInstanceName)};
    if (guard.MarkUnavailable()) {
        MessageBoxW(nullptr, win32ui::Wide(kMutexFailedMessage).c_str(), win32ui::Wide(kMutexFailedCaption).c_str(),
                    MB_OK | MB_SYSTEMMODAL);
        return 0;
    }
    if (!guard.IsFirstInstance()) {
        MessageBoxW(nullptr, win32ui::Wide(kAlreadyRunningMessage).c_str(), L"Qelmora", MB_OK | MB_SYSTEMMODAL);
        return 0;
    }

    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    win32ui::MainWindow mainWindow(TheCalendar, {win32ui::ReminderFilePath(), win32ui::CalendarWindow::SystemClock,
                                                 platform::RunningExecutablePath(), win32ui::kSettingsKey,
                                                 holidays::InstalledHolidayFolders()});
    if (!mainWindow.Create()) return 1;
    mainWindow.Show();

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
