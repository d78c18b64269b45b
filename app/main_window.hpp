#pragma once

#include <QSystemTrayIcon>
#include <QWidget>

#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/dates.hpp"
#include "qtsupport/user_message.hpp"
#include "reminders/reminder_rules.hpp"
#include "reminders/reminder_store.hpp"

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace qelmora {

class IconDoubleClickKeepsMenu;
class TForm2;
class TForm4;
class xDate;

// How the program stays reachable once its window is hidden.
enum class Residency {
    Tray,    // the tray icon and its menu; the window hides after start and on its close box
    Window,  // no tray on this desktop: the window stays shown and its close box minimises it
};

// What the main window works with beyond its windows: the reminder file, the clock the checks
// read, the executable that start at login starts and the file of the user's settings (none:
// the choices last only while the program runs). The program passes the real ones; tests pass
// files in a temporary folder and a clock they set.
struct ShellEnvironment {
    std::filesystem::path reminderFile;
    std::function<LocalDateTime()> clock;
    std::string executablePath;
    std::filesystem::path settingsFile;
};

// The main window: it hosts the calendar window, the tray icon with its menu and the timers of
// the reminder checks. Its close box hides it; only the menu or the end of the session ends the
// program.
class TForm1 : public QWidget {
public:
    // aboutBox gives the about box, which its first call may create.
    TForm1(xDate& calendar, std::function<TForm2&()> aboutBox, Residency residency, ShellEnvironment environment);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Set to 1, the next close request really closes the window and ends the program; at 0 a
    // close request hides the window.
    int ExitRequested = 0;
    // Set by the first show: the start-up work runs once.
    int StartupDone = 0;

    QSystemTrayIcon* TrayIcon1;
    QMenu* PopupMenu1;
    QAction* N6;
    QAction* N5;
    QAction* N1;
    QAction* N4;
    QAction* N2;
    QAction* N10;  // 导出提醒到日历…
    QAction* N7;
    QAction* N11;  // 显示传统节日, checkable
    QAction* N9;
    QAction* N8;
    QAction* N3;
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* Timer3;
    // While no tray holds the program, looks for one every second (a panel started after the
    // program, as at login, brings it late).
    QTimer* TrayWatch;
    QPushButton* Button3;
    // The reminder editor, a window of its own.
    TForm4* Form4;

    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void TrayWatchTimer();
    void N1Click();
    void N3Click();
    void N6Click();
    void N9Click();
    // The list of the reminders of the month the calendar shows.
    void N2Click();
    // Exports this year's and the next nine years' reminders to an iCalendar file the user picks.
    void N10Click();
    // The traditional-festival layer follows the item's check mark, and the choice is kept.
    void N11Click();
    // The periodic reminder check (every 300 ms) and the start-up check (once): today's
    // reminders, the solar one first; the periodic one shows a reminder in its due second, the
    // start-up one shows every reminder of today.
    void Button3Click();
    void tixing();
    // Pauses the periodic check and shows the editor, which a check has filled, modally. False,
    // and nothing shown, when the editor is open already.
    bool ShowDueReminder();
    // The desktop session ends, or the system asks the program to end: close without asking.
    void EndSession();

    // Ends the program once the window has really closed; tests replace it.
    std::function<void()> EndProgram;
    // Shows a message box (start at login, the export); tests replace it.
    std::function<void(const UserMessage&)> ShowMessage;
    // Whether the desktop has a tray now; tests replace it.
    std::function<bool()> TrayAvailable;
    // Shows a message at the tray icon; tests replace it.
    std::function<void(const UserMessage&)> ShowTrayMessage;

    [[nodiscard]] Residency CurrentResidency() const { return residency_; }
    // A tray has come: the icon shows and the window goes to it, as after a start with a tray.
    void TrayArrived();
    // Asks where to save the exported calendar, proposing a path; empty when the user cancels.
    // Tests replace it.
    std::function<QString(const QString& proposedPath)> ChooseExportFile;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildTimers();
    void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void OpenEditorFromCalendar(const std::string& solarKey, const std::string& lunarKey);
    void RunCheck(reminders::CheckKind check);
    // Once per run, at start-up: a reminder file that cannot be read in full is named, with the
    // lines, at the tray icon or in a message box.
    void ReportUnreadableStore();
    void ShowAutoStartState(bool inForce);

    xDate& calendar_;
    std::function<TForm2&()> aboutBox_;
    Residency residency_;
    ShellEnvironment environment_;
    std::unique_ptr<TForm4> editor_;
    reminders::DueOccurrences dueOccurrences_;
    // The store's revision the grid's reminder marks were last drawn from.
    std::uint64_t marksRevision_ = 0;
    IconDoubleClickKeepsMenu* iconDoubleClick_ = nullptr;
};

}  // namespace qelmora
