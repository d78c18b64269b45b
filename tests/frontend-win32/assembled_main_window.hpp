#pragma once

#include "assembly/program_assembly.hpp"
#include "frontend-win32/calendar_window.hpp"
#include "frontend-win32/main_window.hpp"
#include "frontend-win32/message_box.hpp"
#include "frontend-win32/month_reminders_list.hpp"
#include "platform/win32/wide_text.hpp"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace qelmora::win32ui {

// What a test's program works with beyond its windows: a file in a temporary folder, a clock the
// test sets; its settings place is a key under HKEY_CURRENT_USER.
using ShellEnvironment = assembly::ProgramFacts;

// The main window assembled as the program's main assembles it, on the test's facts, with the
// window's balloons as the notifier.
class AssembledMainWindow : public MainWindow {
public:
    AssembledMainWindow(CalendarWindow& calendar, ShellEnvironment facts,
                        presenter::Residency residency = presenter::Residency::Tray)
        : MainWindow(calendar) {
        facts.notifier = Balloons();
        Attach(assembly::BuildProgram(Views(), calendar.Presenter(), residency, facts));
    }
    // The window goes while the test's replacements below are still in place: its end reaches
    // EndProgramNow, not the thread's message queue.
    ~AssembledMainWindow() override {
        if (Handle() == nullptr) return;
        Presenter().AllowNextClose();
        DestroyWindow(Handle());
    }

    // What a test may put in place of the window's own ending, message boxes, tray warnings and
    // dialogs; each left empty does what the program does.
    std::function<void()> EndProgramNow;
    std::function<void(const WindowsMessage&)> ShowMessage;
    std::function<bool(const WindowsMessage&)> ShowTrayWarning;
    // Where the export goes, given the proposed path; empty: cancelled.
    std::function<std::wstring(const std::wstring& proposed)> AskExportFile;
    std::function<std::optional<CalendarLayers>(const CalendarLayers& proposed)> AskExportLayers;
    // Drives the month's list from inside its modal loop, shown as the program shows it; the list
    // is closed with its button afterwards.
    std::function<void(MonthRemindersList&)> ShowMonthList;

    void EndProgram() override { EndProgramNow ? EndProgramNow() : MainWindow::EndProgram(); }
    void Tell(const presenter::UserMessage& message) override {
        ShowMessage ? ShowMessage(ToWindowsMessage(message)) : MainWindow::Tell(message);
    }
    bool TellAtTray(const presenter::UserMessage& message) override {
        return ShowTrayWarning ? ShowTrayWarning(ToWindowsMessage(message)) : MainWindow::TellAtTray(message);
    }
    std::optional<std::string> ChooseExportFile(const std::string& proposedPath) override {
        if (!AskExportFile) return MainWindow::ChooseExportFile(proposedPath);
        const std::wstring path = AskExportFile(platform::win32::Wide(proposedPath));
        if (path.empty()) return std::nullopt;
        return platform::win32::Narrow(path);
    }
    std::optional<CalendarLayers> ChooseExportLayers(const CalendarLayers& proposed) override {
        return AskExportLayers ? AskExportLayers(proposed) : MainWindow::ChooseExportLayers(proposed);
    }
    void RunMonthList(presenter::MonthList& list) override {
        if (!ShowMonthList) return MainWindow::RunMonthList(list);
        MonthRemindersList dialog(list);
        drivenWindow_ = this;
        drivenList_ = &dialog;
        // A thread timer: the list's modal loop dispatches it once the list is up.
        const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, DriveShownList);
        dialog.ShowModal(Handle());
        KillTimer(nullptr, timer);
        drivenList_ = nullptr;
    }

    // The program's timers as the presenter started and stopped them.
    void StartTimer(presenter::ProgramTimer timer) override {
        MainWindow::StartTimer(timer);
        runningTimers_.insert(TimerId(timer));
    }
    void StopTimer(presenter::ProgramTimer timer) override {
        MainWindow::StopTimer(timer);
        runningTimers_.erase(TimerId(timer));
    }
    [[nodiscard]] bool IsTimerRunning(UINT_PTR timer) const { return runningTimers_.count(timer) != 0; }

    // The tray menu's items as the system holds them.
    [[nodiscard]] std::wstring MenuItemCaption(UINT id) const {
        wchar_t caption[64] = {};
        GetMenuStringW(PopupMenu1(), id, caption, 64, MF_BYCOMMAND);
        return caption;
    }
    [[nodiscard]] HBITMAP MenuItemPicture(UINT id) const {
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_BITMAP;
        GetMenuItemInfoW(PopupMenu1(), id, FALSE, &item);
        return item.hbmpItem;
    }
    [[nodiscard]] bool IsMenuItemChecked(UINT id) const {
        return (GetMenuState(PopupMenu1(), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    [[nodiscard]] bool IsMenuItemEnabled(UINT id) const {
        return (GetMenuState(PopupMenu1(), id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    }

private:
    static void CALLBACK DriveShownList(HWND, UINT, UINT_PTR timer, DWORD) {
        // The modal loop shows the list once it runs idle: until then the timer comes again.
        if (drivenList_ == nullptr || !IsWindowVisible(drivenList_->Handle())) return;
        KillTimer(nullptr, timer);
        MonthRemindersList& list = *drivenList_;
        drivenWindow_->ShowMonthList(list);
        PostMessageW(list.Handle(), WM_COMMAND, kMonthListCloseId, 0);
    }

    static inline AssembledMainWindow* drivenWindow_ = nullptr;
    static inline MonthRemindersList* drivenList_ = nullptr;
    std::set<UINT_PTR> runningTimers_;
};

// The program's timers by the names the tests give them.
inline constexpr UINT_PTR kTimer1 = TimerId(presenter::ProgramTimer::PeriodicCheck);  // every 300 ms
inline constexpr UINT_PTR kTimer2 = TimerId(presenter::ProgramTimer::StartUpCheck);   // once, 300 ms after start
inline constexpr UINT_PTR kTimer3 = TimerId(presenter::ProgramTimer::Hide);           // once, 10 ms after start

}  // namespace qelmora::win32ui
