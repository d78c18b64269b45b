#pragma once

#include "presenter/user_message.hpp"

// What the start-up asks of a front-end before any window of the program exists: a message box
// without owner, above every window, waited for.
namespace qelmora::presenter {

class StartupView {
public:
    virtual ~StartupView() = default;

    virtual void Tell(const UserMessage& message) = 0;
};

}  // namespace qelmora::presenter
