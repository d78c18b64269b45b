#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "calendarview/clock_texts.hpp"
#include "reminders/reminder_rules.hpp"
#include "frontend-win32/about_box.hpp"
#include "frontend-win32/autostart_menu.hpp"
#include "frontend-win32/calendar_window.hpp"
#include "frontend-win32/menu_pictures.hpp"
#include "frontend-win32/month_reminders_list.hpp"
#include "frontend-win32/reminder_editor.hpp"
#include "frontend-win32/tray_icon.hpp"

// The main window of the Windows program: it hosts the calendar window, the tray icon with its
// menu and the timers of the reminder checks. Its close box hides it; only the menu or the end of
// the session ends the program.
namespace qelmora::win32ui {

inline constexpr wchar_t kMainWindowClassName[] = L"QelmoraMainWindow";

// The tray menu's commands, as WM_COMMAND identifiers.
namespace menu {
inline constexpr UINT N1 = 1;  // 显示--万年历
inline constexpr UINT N2 = 2;  // 显示当月提醒
inline constexpr UINT N3 = 3;  // 关闭退出程序
inline constexpr UINT N6 = 6;  // 取消自动启动 / 恢复自动启动
inline constexpr UINT N9 = 9;  // 关 于
inline constexpr UINT N10 = 10;  // 导出提醒到日历…
inline constexpr UINT N11 = 11;  // 显示传统节日, checkable
}  // namespace menu

// The timers of the main window.
inline constexpr UINT_PTR kTimer1 = 1;  // the periodic reminder check, every 300 ms
inline constexpr UINT_PTR kTimer2 = 2;  // the start-up reminder check, once, 300 ms after start
inline constexpr UINT_PTR kTimer3 = 3;  // hides the window 10 ms after start

// What the main window works with beyond its windows: the reminder file, the clock the checks
// read, and the executable that start at login starts. The program passes the real ones; tests
// pass a file in a temporary folder and a clock they set.
struct ShellEnvironment {
    std::filesystem::path reminderFile;
    std::function<LocalDateTime()> clock;
    std::string executablePath;
    // The registry key under HKEY_CURRENT_USER that keeps the user's choices; empty: none kept
    // (the festival layer starts on).
    std::wstring settingsKey;
};

class MainWindow {
public:
    MainWindow(CalendarWindow& calendar, ShellEnvironment environment);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window, hidden; Show() runs the start-up work on the first show.
    bool Create();
    void Show();

    [[nodiscard]] HWND Handle() const { return window_; }
    [[nodiscard]] HMENU PopupMenu1() const { return menu_; }
    [[nodiscard]] std::wstring MenuItemCaption(UINT id) const;
    [[nodiscard]] HBITMAP MenuItemPicture(UINT id) const;
    [[nodiscard]] bool IsTimerRunning(UINT_PTR timer) const;
    [[nodiscard]] const TrayIcon* TrayIcon1() const { return tray_.get(); }
    [[nodiscard]] const AboutBox& Form2() const { return about_; }
    // The reminder editor, a window of its own.
    [[nodiscard]] ReminderEditor& Form4() { return *editor_; }
    // The hidden button whose caption the checks set to today's keys.
    [[nodiscard]] HWND Button3() const { return button3_; }

    // Set to 1, the next close request really closes the window and ends the program; at 0 a
    // close request hides the window.
    int ExitRequested = 0;
    // Set by the first show: the start-up work runs once.
    int StartupDone = 0;

    void FormShow();
    void N1Click();
    void N3Click();
    void N6Click();
    void N9Click();
    void N2Click();
    void N10Click();
    void N11Click();
    [[nodiscard]] bool IsMenuItemChecked(UINT id) const;
    void Timer1Timer();
    void Timer2Timer();
    // The periodic reminder check (every 300 ms) and the start-up check (once): today's
    // reminders, the solar one first; the periodic one shows a reminder in its due second, the
    // start-up one shows every reminder of today.
    void Button3Click();
    void tixing();
    // Pauses the periodic check and shows the editor, which a check has filled, modally. False,
    // and nothing shown, when the editor is open already.
    bool ShowDueReminder();
    // The desktop session ends: close without asking and without holding the shutdown up.
    void EndSession();

    // Ends the program once the window has been destroyed; tests replace it.
    std::function<void()> EndProgram;
    // Shows a message box (start at login, the export); tests may replace it.
    TellUser ShowMessage;
    // Says once at start-up that the reminder file cannot be read in full: a warning balloon at
    // the tray icon, or a message box where there is no icon; tests may replace it.
    TellUser ShowStartupWarning;
    // Asks where the export goes, proposing a file name; empty: cancelled. Tests may replace it.
    std::function<std::wstring(const std::wstring& proposed)> ChooseExportFile;
    // Shows the month's list modally; tests may replace it to drive the list themselves.
    std::function<void(MonthRemindersList&)> ShowMonthList;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildMenu();
    void SetMenuPicture(UINT id, int iconId);
    void ShowAutoStartState(bool inForce);
    void StartTimer(UINT_PTR timer, UINT interval);
    void StopTimer(UINT_PTR timer);
    void Timer3Timer();
    void CloseQuery();
    void OpenEditorFromCalendar(const std::string& solarKey, const std::string& lunarKey);
    void RunCheck(reminders::CheckKind check);
    void ReportUnreadableStore();

    CalendarWindow& calendar_;
    ShellEnvironment environment_;
    HWND window_ = nullptr;
    HMENU menu_ = nullptr;
    HICON appIcon_ = nullptr;
    HICON trayIconPicture_ = nullptr;
    HBRUSH background_ = nullptr;
    std::unique_ptr<TrayIcon> tray_;
    MenuPictures menuPictures_;
    AboutBox about_;
    std::unique_ptr<ReminderEditor> editor_;
    HWND button3_ = nullptr;
    bool timers_[4] = {};
    reminders::DueOccurrences dueOccurrences_;
    std::uint64_t marksRevision_ = 0;
};

}  // namespace qelmora::win32ui
