// The Windows program: one copy per session, hidden in the notification area after start.
#include <windows.h>

#include <commctrl.h>

#include "assembly/program_assembly.hpp"
#include "frontend-win32/calendar_window.hpp"
#include "frontend-win32/main_window.hpp"
#include "frontend-win32/message_box.hpp"
#include "platform/single_instance.hpp"
#include "presenter/startup_presenter.hpp"
#include "shell/window_texts.hpp"

namespace {

// Created when the process starts, before any window, so that it captures the start-up date first.
qelmora::win32ui::CalendarWindow TheCalendar;

class StartupMessageBoxes : public qelmora::presenter::StartupView {
public:
    void Tell(const qelmora::presenter::UserMessage& message) override {
        qelmora::win32ui::ShowMessageBox(nullptr, qelmora::win32ui::ToWindowsMessage(message), MB_SYSTEMMODAL);
    }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace qelmora;
    const platform::SingleInstanceGuard guard{std::string(kSingleInstanceName)};
    StartupMessageBoxes messages;
    // The Windows desktop always has a notification area.
    const presenter::StartupDecision decision =
        presenter::StartupPresenter(messages).Start({guard.IsFirstInstance(), guard.MarkUnavailable(), true});
    if (!decision.run) return 0;

    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    win32ui::MainWindow mainWindow(TheCalendar);
    mainWindow.Attach(assembly::BuildProgram(mainWindow.Views(), TheCalendar.Presenter(), decision.residency,
                                             assembly::UsersFacts(win32ui::CalendarWindow::SystemClock, mainWindow.Balloons())));
    if (!mainWindow.Create()) return 1;
    // The first show's start-up builds the calendar on the window before the window is mapped, so
    // nothing grey is ever on screen, not even behind the first start's message.
    mainWindow.Presenter().FormShow();

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
