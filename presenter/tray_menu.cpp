#include "presenter/tray_menu.hpp"

#include <algorithm>
#include <stdexcept>

#include "shell/window_texts.hpp"

namespace qelmora::presenter {
namespace {

MenuItem Separator() { return {}; }

MenuItem Command(MenuCommand command, std::string_view caption, MenuPicture picture) {
    return {command, std::string(caption), picture};
}

}  // namespace

TrayMenu::TrayMenu()
    : items_{
          Command(MenuCommand::AutoStart, kCancelAutoStartCaption, MenuPicture::AutoStartEnabled),
          Separator(),
          Command(MenuCommand::ShowCalendar, kShowCalendarCaption, MenuPicture::ShowWindow),
          Separator(),
          Command(MenuCommand::MonthReminders, kMonthRemindersCaption, MenuPicture::Reminders),
          Command(MenuCommand::ExportReminders, kExportRemindersCaption, MenuPicture::None),
          Separator(),
          Command(MenuCommand::TraditionalFestivals, kTraditionalFestivalsCaption, MenuPicture::None),
          Command(MenuCommand::HolidayLayer, kHolidayLayerCaption, MenuPicture::None),
          Command(MenuCommand::UpdateHolidays, kUpdateHolidaysCaption, MenuPicture::None),
          Command(MenuCommand::About, kAboutMenuCaption, MenuPicture::About),
          Separator(),
          Command(MenuCommand::Quit, kExitCaption, MenuPicture::Exit),
      } {
    MenuItem& festivals = Find(MenuCommand::TraditionalFestivals);
    festivals.checkable = true;
    festivals.checked = true;
    MenuItem& holidays = Find(MenuCommand::HolidayLayer);
    holidays.checkable = true;
    holidays.checked = true;
}

const MenuItem& TrayMenu::Item(MenuCommand command) const { return const_cast<TrayMenu*>(this)->Find(command); }

MenuItem& TrayMenu::Find(MenuCommand command) {
    const auto found = std::find_if(items_.begin(), items_.end(), [command](const MenuItem& item) {
        return command != MenuCommand::None && item.command == command;
    });
    if (found == items_.end()) throw std::logic_error("no such menu item");
    return *found;
}

const MenuItem& TrayMenu::SetAutoStartInForce(bool inForce) {
    MenuItem& item = Find(MenuCommand::AutoStart);
    item.caption = std::string(inForce ? kCancelAutoStartCaption : kRestoreAutoStartCaption);
    item.picture = inForce ? MenuPicture::AutoStartEnabled : MenuPicture::AutoStartDisabled;
    return item;
}

const MenuItem& TrayMenu::SetTraditionalFestivals(bool on) {
    MenuItem& item = Find(MenuCommand::TraditionalFestivals);
    item.checked = on;
    return item;
}

const MenuItem& TrayMenu::SetHolidayLayer(bool on) {
    MenuItem& item = Find(MenuCommand::HolidayLayer);
    item.checked = on;
    return item;
}

const MenuItem& TrayMenu::SetHolidayUpdateRunning(bool running) {
    MenuItem& item = Find(MenuCommand::UpdateHolidays);
    item.enabled = !running;
    return item;
}

}  // namespace qelmora::presenter
