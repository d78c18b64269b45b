#pragma once

#include "presenter/choices_view.hpp"
#include "presenter/export_view.hpp"
#include "presenter/holiday_update_view.hpp"
#include "presenter/menu_view.hpp"
#include "presenter/notification_view.hpp"
#include "presenter/program_view.hpp"
#include "presenter/tray_view.hpp"

// Everything the program's presenters ask of a front-end's main window, in one interface: its life
// cycle, the tray and its menu, the choices, the notifications' message, the holiday update and
// the export. Each presenter still sees only its own small view; a main window implements this
// one (the reminder editor is a window of its own).
namespace qelmora::presenter {

class MainWindowView : public ProgramView,
                       public MenuView,
                       public TrayView,
                       public ChoicesView,
                       public NotificationView,
                       public HolidayUpdateView,
                       public ExportView {};

}  // namespace qelmora::presenter
