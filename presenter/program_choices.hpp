#pragma once

#include "shell/user_choices.hpp"

// The user's choices that the tray menu offers, as one value: the presenters read them from here,
// and the menu only shows them (its check marks and the start-at-login caption follow this value,
// never the other way round).
namespace qelmora::presenter {

struct ProgramChoices {
    // Whether the start-at-login entry starts this program now.
    bool autoStartInForce = true;
    bool traditionalFestivals = true;
    bool holidayLayer = true;
    ReminderDelivery delivery = kDefaultReminderDelivery;
    // The tray icon shows today's day number instead of the program's icon.
    bool trayShowDate = kDefaultTrayShowDate;

    friend bool operator==(const ProgramChoices&, const ProgramChoices&) = default;
};

}  // namespace qelmora::presenter
