#pragma once

#include "assembly/program_assembly.hpp"
#include "frontend-win32/calendar_window.hpp"
#include "frontend-win32/main_window.hpp"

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
};

}  // namespace qelmora::win32ui
