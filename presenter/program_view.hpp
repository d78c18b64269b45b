#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendarview/calendar_layer_events.hpp"
#include "presenter/month_list.hpp"
#include "presenter/tray_menu.hpp"
#include "presenter/user_message.hpp"

// What the program's presenter asks of the main window of a front-end: its timers, its showing
// and hiding, its menu, its message boxes and the dialogs it runs modally.
namespace qelmora::presenter {

enum class ProgramTimer {
    PeriodicCheck,  // every 300 ms, the periodic reminder check
    StartUpCheck,   // once, 300 ms after start, the start-up reminder check
    Hide,           // once, 10 ms after start, hides the main window
    TrayWatch,      // every second while no tray holds the program
};

// How often a timer fires, in milliseconds. The checks run several times a second, so that no
// second of a due hour is missed.
[[nodiscard]] constexpr int IntervalOf(ProgramTimer timer) {
    switch (timer) {
    case ProgramTimer::PeriodicCheck:
    case ProgramTimer::StartUpCheck: return 300;
    case ProgramTimer::Hide: return 10;
    case ProgramTimer::TrayWatch: return 1000;
    }
    return 1000;
}

class ProgramView {
public:
    virtual ~ProgramView() = default;

    virtual void StartTimer(ProgramTimer timer) = 0;
    virtual void StopTimer(ProgramTimer timer) = 0;

    // Builds the calendar window on the main window, once, at the first show.
    virtual void BuildCalendar() = 0;
    // Shown normally, raised and active, with any modal dialog it owns above it.
    virtual void ShowMainWindow() = 0;
    virtual void HideMainWindow() = 0;
    virtual void MinimiseMainWindow() = 0;
    [[nodiscard]] virtual bool MainWindowVisible() const = 0;
    // Asks the main window to close; the request comes back as the presenter's CloseRequested.
    virtual void CloseMainWindow() = 0;
    // The main window really closes and the program ends.
    virtual void EndProgram() = 0;
    virtual void ShowTrayIcon() = 0;
    // The tray icon's tip, lines joined by '\n'.
    virtual void SetTrayTip(const std::string& tip) = 0;
    // The tray icon shows the day number 1..31, drawn for the tray's scale; 0: the program's icon.
    virtual void ShowTrayDayNumber(int day) = 0;

    virtual void BuildMenu(const std::vector<MenuItem>& items) = 0;
    virtual void UpdateMenuItem(const MenuItem& item) = 0;
    // The hidden button whose caption the checks set to today's keys.
    virtual void SetHiddenButtonCaption(const std::string& caption) = 0;

    // A message box, waited for.
    virtual void Tell(const UserMessage& message) = 0;
    // A message at the tray icon; false where the icon cannot show one (a message box then).
    virtual bool TellAtTray(const UserMessage& message) = 0;

    // Modal dialogs, each returning when it closes.
    virtual void RunAboutBox() = 0;
    virtual void RunMonthList(MonthList& list) = 0;
    // What the export writes beside the reminders (提醒, always): 节假日安排, 传统节日 and 二十四节气
    // as checkboxes set as proposed; none when cancelled.
    [[nodiscard]] virtual std::optional<CalendarLayers> ChooseExportLayers(const CalendarLayers& proposed) = 0;
    // The save dialog of the export, starting at proposedPath (UTF-8); none when cancelled.
    [[nodiscard]] virtual std::optional<std::string> ChooseExportFile(const std::string& proposedPath) = 0;

    // Runs work on a worker thread, so the window never waits for it, then done on the window's
    // thread. work touches nothing of the windows or the presenters; done is dropped when the
    // main window is gone by then.
    virtual void RunInBackground(std::function<void()> work, std::function<void()> done) = 0;
};

}  // namespace qelmora::presenter
