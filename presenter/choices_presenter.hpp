#pragma once

#include <functional>
#include <string>

#include "presenter/calendar_presenter.hpp"
#include "presenter/choices_view.hpp"
#include "presenter/program_choices.hpp"
#include "presenter/tray_menu.hpp"
#include "shell/autostart_rules.hpp"

// The tray menu's choices: start at login, the festival and holiday layers, how reminders come up
// and whether the tray icon shows the date. It reads the kept choices at start, switches one when
// its item is chosen, shows it in the menu and the calendar at once and keeps it; a choice that
// cannot be kept holds until the program ends, and the user is told.
namespace qelmora::presenter {

// One kept choice: read (unset: none kept, the default) and written (false: it could not be).
template <class Value>
struct KeptChoice {
    std::function<Value()> read;
    std::function<bool(Value)> write;
};

struct ChoiceServices {
    // Start at login (the shell's rules, with what a platform adds to them): made sure of at the
    // first show; switched from the state it is in (cancelled when in force, restored when not);
    // its state read from the system.
    std::function<void(const TellShellMessage&)> registerAutoStart;
    std::function<void(bool inForce, const TellShellMessage&)> switchAutoStart;
    std::function<bool()> autoStartInForce;
    KeptChoice<bool> festivals;
    KeptChoice<bool> holidayLayer;
    KeptChoice<ReminderDelivery> delivery;
    KeptChoice<bool> trayShowDate;
    std::string settingsPlace;  // named when a choice cannot be kept
};

class ChoicesPresenter {
public:
    // changed runs after every switch, for what follows the choices beyond the menu and the
    // calendar (the tray icon).
    ChoicesPresenter(ChoicesView& view, ChoiceServices services, TrayMenu& menu, CalendarPresenter& calendar,
                     std::function<void()> changed = {});

    // The kept choices into the menu and the calendar, before the menu is built.
    void Load();
    // At the first show: the start-at-login entry made sure of (the first start tells the user and
    // waits for the message)...
    void RegisterAutoStart();
    // ...then its state read from the system into the menu.
    void ReadAutoStart();
    // The menu's choice items; false for any other command.
    bool Choose(MenuCommand command);

    [[nodiscard]] const ProgramChoices& Current() const { return choices_; }

private:
    void SwitchAutoStart();
    [[nodiscard]] TellShellMessage Teller();
    // Festivals, holiday layer and the tray's date: each an on/off choice, switched the same way.
    void Toggle(MenuCommand command);
    void ChooseDelivery(ReminderDelivery delivery);
    template <class Value>
    void Keep(const KeptChoice<Value>& kept, Value value);

    ChoicesView& view_;
    ChoiceServices services_;
    TrayMenu& menu_;
    CalendarPresenter& calendar_;
    std::function<void()> changed_;
    ProgramChoices choices_;
};

// A message of the shell's rules as the presenters tell it.
[[nodiscard]] UserMessage FromShellMessage(const ShellMessage& message);

}  // namespace qelmora::presenter
