#pragma once

#include "assembly/program_assembly.hpp"
#include "frontend-win32/calendar_window.hpp"
#include "frontend-win32/main_window.hpp"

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
};

}  // namespace qelmora::win32ui
