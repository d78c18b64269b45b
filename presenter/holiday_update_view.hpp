#pragma once

#include <functional>

#include "presenter/user_message.hpp"

// What the holiday update asks of a front-end: a worker thread for the fetch, and the report.
namespace qelmora::presenter {

class HolidayUpdateView {
public:
    virtual ~HolidayUpdateView() = default;

    // A message box, waited for.
    virtual void Tell(const UserMessage& message) = 0;
    // Runs work on a worker thread, so the window never waits for it, then done on the window's
    // thread. work touches nothing of the windows or the presenters; done is dropped when the
    // main window is gone by then.
    virtual void RunInBackground(std::function<void()> work, std::function<void()> done) = 0;
};

}  // namespace qelmora::presenter
