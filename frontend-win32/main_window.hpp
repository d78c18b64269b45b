#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend-win32/about_box.hpp"
#include "frontend-win32/calendar_window.hpp"
#include "frontend-win32/day_number_icon.hpp"
#include "frontend-win32/menu_pictures.hpp"
#include "frontend-win32/reminder_editor.hpp"
#include "frontend-win32/tray_icon.hpp"
#include "presenter/program_presenter.hpp"
#include "presenter/main_window_view.hpp"
#include "platform/win32/desktop_notifications_win32.hpp"

// The main window of the Windows program: it hosts the calendar window, the tray icon with its
// menu and the timers of the program's presenter, which decides what each of them does. Its close
// box hides it; only the menu or the end of the session ends the program.
namespace qelmora::win32ui {

inline constexpr wchar_t kMainWindowClassName[] = L"QelmoraMainWindow";

// The tray menu's commands as WM_COMMAND identifiers. They stay as they are: the installer ends a
// running copy, of this version or an earlier one, with 关闭退出程序's (3).
inline constexpr std::pair<presenter::MenuCommand, UINT> kMenuIds[] = {
    {presenter::MenuCommand::ShowCalendar, 1},          {presenter::MenuCommand::MonthReminders, 2},
    {presenter::MenuCommand::Quit, 3},                  {presenter::MenuCommand::AutoStart, 6},
    {presenter::MenuCommand::About, 9},                 {presenter::MenuCommand::ExportReminders, 10},
    {presenter::MenuCommand::TraditionalFestivals, 11}, {presenter::MenuCommand::HolidayLayer, 12},
    {presenter::MenuCommand::UpdateHolidays, 13},       {presenter::MenuCommand::DeliveryWindow, 14},
    {presenter::MenuCommand::DeliveryNotification, 15}, {presenter::MenuCommand::TrayShowDate, 16},
};
[[nodiscard]] constexpr UINT MenuId(presenter::MenuCommand command) {
    for (const auto& [each, id] : kMenuIds) {
        if (each == command) return id;
    }
    return 0;
}

// The timers of the main window: a program timer's identifier is its place in ProgramTimer plus one.
[[nodiscard]] constexpr UINT_PTR TimerId(presenter::ProgramTimer timer) { return static_cast<UINT_PTR>(timer) + 1; }
inline constexpr UINT_PTR kLastTimer = TimerId(presenter::kProgramTimers.back());

// Posted to the main window by a finished background job; lParam owns the job's end.
inline constexpr UINT kBackgroundDoneMessage = WM_APP + 2;

class MainWindow : public presenter::MainWindowView {
public:
    // The window makes its controls; the program presenter, built by the assembly over Views(),
    // comes in through Attach before Create.
    explicit MainWindow(CalendarWindow& calendar);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window, hidden; the presenter's FormShow then runs the start-up work.
    bool Create();

    // The views the program presenter drives: this window's and the editor's.
    [[nodiscard]] presenter::ProgramViews Views();
    // The reminders' balloons at the tray icon, the notifier the assembly hands the program.
    [[nodiscard]] std::shared_ptr<platform::win32::BalloonNotifier> Balloons() const { return notifier_; }
    // Takes the program presenter the assembly built over Views(); Create starts it.
    void Attach(std::unique_ptr<presenter::ProgramPresenter> presenter);
    [[nodiscard]] presenter::ProgramPresenter& Presenter() { return *presenter_; }
    [[nodiscard]] HWND Handle() const { return window_; }
    [[nodiscard]] HMENU PopupMenu1() const { return menu_; }
    [[nodiscard]] const TrayIcon* TrayIcon1() const { return tray_.get(); }
    // The reminder editor, a window of its own.
    [[nodiscard]] ReminderEditor& Form4() { return *editor_; }
    // The hidden button whose caption the checks set to today's keys.
    [[nodiscard]] HWND Button3() const { return button3_; }

    // The views the presenters drive: the life cycle,
    void StartTimer(presenter::ProgramTimer timer) override;
    void StopTimer(presenter::ProgramTimer timer) override;
    void BuildCalendar() override;
    void ShowMainWindow() override;
    void HideMainWindow() override { ShowWindow(window_, SW_HIDE); }
    void MinimiseMainWindow() override { ShowWindow(window_, SW_MINIMIZE); }
    [[nodiscard]] bool MainWindowVisible() const override { return IsWindowVisible(window_) != FALSE; }
    void CloseMainWindow() override;
    void EndProgram() override;
    void SetHiddenButtonCaption(const std::string& caption) override;
    // every view's message box,
    void Tell(const presenter::UserMessage& message) override;
    // the tray,
    void ShowTrayIcon() override;
    void SetTrayTip(const std::string& tip) override;
    void ShowTrayPicture(const presenter::TrayPicture& picture) override;
    bool TellAtTray(const presenter::UserMessage& message) override;
    // the menu (also the choices') and its dialogs,
    void BuildMenu(const std::vector<presenter::MenuItem>& items) override;
    void UpdateMenuItem(const presenter::MenuItem& item) override;
    void RunAboutBox() override;
    void RunMonthList(presenter::MonthList& list) override;
    // the export and the holiday update.
    [[nodiscard]] std::optional<std::string> ChooseExportFile(const std::string& proposedPath) override;
    [[nodiscard]] std::optional<CalendarLayers> ChooseExportLayers(const CalendarLayers& proposed) override;
    void RunInBackground(std::function<void()> work, std::function<void()> done) override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void RaiseOwnedDialogs();
    void ApplyTrayPicture();

    CalendarWindow& calendar_;
    HWND window_ = nullptr;
    HMENU menu_ = nullptr;
    HICON trayIconPicture_ = nullptr;
    std::unique_ptr<TrayIcon> tray_;
    std::shared_ptr<platform::win32::BalloonNotifier> notifier_;
    // What the tray shows; kept until the icon exists.
    std::wstring trayTip_ = L"Qelmora";
    presenter::TrayPicture trayPicture_;
    DayNumberIcon dayNumberIcon_;
    MenuPictures menuPictures_;
    AboutBox about_;
    std::unique_ptr<ReminderEditor> editor_;
    std::unique_ptr<presenter::ProgramPresenter> presenter_;
    HWND button3_ = nullptr;
};

}  // namespace qelmora::win32ui
