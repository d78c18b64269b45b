#pragma once

#include <array>
#include <string>

#include "presenter/user_message.hpp"

// What the program's life cycle asks of the main window of a front-end: its timers, its showing,
// hiding and closing, and its message boxes. The tray, the menu, the export, the holiday update and
// the notifications have views of their own (tray_view, menu_view, export_view,
// holiday_update_view, notification_view, choices_view).
namespace qelmora::presenter {

enum class ProgramTimer {
    PeriodicCheck,  // every 300 ms, the periodic reminder check
    StartUpCheck,   // once, 300 ms after start, the start-up reminder check
    Hide,           // once, 10 ms after start, hides the main window
    TrayWatch,      // every second while no tray holds the program
};

// Every timer of the program, in the enumeration's order.
inline constexpr std::array kProgramTimers{ProgramTimer::PeriodicCheck, ProgramTimer::StartUpCheck, ProgramTimer::Hide,
                                           ProgramTimer::TrayWatch};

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
    // The hidden button whose caption the checks set to today's keys.
    virtual void SetHiddenButtonCaption(const std::string& caption) = 0;
    // A message box, waited for.
    virtual void Tell(const UserMessage& message) = 0;
};

}  // namespace qelmora::presenter
