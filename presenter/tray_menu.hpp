#pragma once

#include <string>
#include <vector>

#include "presenter/program_choices.hpp"

// The tray menu as the program offers it, for every front-end: its items top to bottom, their
// captions, pictures, check marks and states, and the command each runs. A front-end builds its
// menu from Items() and updates the one item the program changes.
namespace qelmora::presenter {

enum class MenuCommand {
    None,  // a separator
    AutoStart,
    ShowCalendar,
    MonthReminders,
    ExportReminders,
    TraditionalFestivals,
    HolidayLayer,
    UpdateHolidays,
    DeliveryWindow,
    DeliveryNotification,
    TrayShowDate,
    About,
    Quit,
};

enum class MenuPicture { None, AutoStartEnabled, AutoStartDisabled, ShowWindow, Reminders, About, Exit };

struct MenuItem {
    MenuCommand command = MenuCommand::None;
    std::string caption;
    MenuPicture picture = MenuPicture::None;
    bool checkable = false;
    bool checked = false;
    bool visible = true;
    bool enabled = true;
    // The caption of the submenu that holds the item; empty: the menu itself. Neighbouring items
    // with the same submenu caption share one submenu.
    std::string submenu;
    // Checked one of a group: the items of its submenu exclude each other (radio items).
    bool exclusive = false;

    [[nodiscard]] bool IsSeparator() const { return command == MenuCommand::None; }

    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

class TrayMenu {
public:
    TrayMenu();

    [[nodiscard]] const std::vector<MenuItem>& Items() const { return items_; }
    [[nodiscard]] const MenuItem& Item(MenuCommand command) const;

    // The start-at-login item offers the change: cancelling while the entry is in force,
    // restoring while it is not.
    const MenuItem& SetAutoStartInForce(bool inForce);
    const MenuItem& SetTraditionalFestivals(bool on);
    const MenuItem& SetHolidayLayer(bool on);
    // Disabled while an update runs.
    const MenuItem& SetHolidayUpdateRunning(bool running);
    // The delivery group's two items, the chosen one checked.
    std::vector<MenuItem> SetReminderDelivery(bool notification);
    const MenuItem& SetTrayShowDate(bool on);
    // Every choice's item as the choices stand: the start-at-login caption and picture and the
    // check marks of the layers, the delivery and the tray's date.
    std::vector<MenuItem> ShowChoices(const ProgramChoices& choices);

private:
    MenuItem& Find(MenuCommand command);

    std::vector<MenuItem> items_;
};

}  // namespace qelmora::presenter
