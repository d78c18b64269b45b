#pragma once

#include "presenter/user_message.hpp"

// What the notification delivery asks of a front-end: only to tell the user, once, that the
// desktop's notifications did not answer and reminders come up in the window instead.
namespace qelmora::presenter {

class NotificationView {
public:
    virtual ~NotificationView() = default;

    // A message box, waited for.
    virtual void Tell(const UserMessage& message) = 0;
};

}  // namespace qelmora::presenter
