#pragma once

#include <QAction>
#include <QMenu>

#include <functional>
#include <utility>

#include "app/calendar_window.hpp"
#include "app/main_window.hpp"
#include "assembly/program_assembly.hpp"

namespace qelmora {

// What a test's program works with beyond its windows: files in a temporary folder, a clock the
// test sets.
using ShellEnvironment = assembly::ProgramFacts;

// The main window assembled as the program assembles it (app/desktop_program), on the test's facts.
class AssembledMainWindow : public TForm1 {
public:
    AssembledMainWindow(xDate& calendar, std::function<TForm2&()> aboutBox, Residency residency,
                        const ShellEnvironment& facts)
        : TForm1(calendar, std::move(aboutBox)) {
        Attach(assembly::BuildProgram(Views(), calendar.Presenter(), residency, facts, TrayAvailableNow()));
    }
};

// The entry of the submenu that holds a tray menu item.
inline QAction* SubmenuOf(const QAction* item) { return static_cast<QMenu*>(item->parent())->menuAction(); }

}  // namespace qelmora
