#pragma once

#include "presenter/tray_menu.hpp"
#include "presenter/user_message.hpp"

// What the choices' presenter asks of a front-end: show a menu item as the choice now stands, and
// tell the user when a choice could not be kept.
namespace qelmora::presenter {

class ChoicesView {
public:
    virtual ~ChoicesView() = default;

    virtual void UpdateMenuItem(const MenuItem& item) = 0;
    // A message box, waited for.
    virtual void Tell(const UserMessage& message) = 0;
};

}  // namespace qelmora::presenter
