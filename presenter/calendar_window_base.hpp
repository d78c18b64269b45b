#pragma once

#include <functional>
#include <utility>

#include "platform/local_clock.hpp"
#include "presenter/calendar_presenter.hpp"
#include "presenter/calendar_view.hpp"

namespace qelmora {

// What every front-end's calendar window shares: it is the calendar presenter's view and owns the
// presenter, which the program drives directly. A window implements CalendarView over its controls.
class CalendarWindowBase : private CalendarView {
public:
    using Clock = std::function<LocalDateTime()>;

    // The local date and time of the system clock.
    [[nodiscard]] static LocalDateTime SystemClock() {
        const platform::LocalClockReading now = platform::ReadLocalClock();
        return {now.year, now.month, now.day, now.hour, now.minute, now.second};
    }

    // clock: today's source until the program gives the calendar its hooks. Public so that the
    // windows take it over as their own constructor; the class itself cannot be made alone.
    explicit CalendarWindowBase(Clock clock = SystemClock) : presenter_(*this, {std::move(clock), {}, {}, {}}) {}

    CalendarWindowBase(const CalendarWindowBase&) = delete;
    CalendarWindowBase& operator=(const CalendarWindowBase&) = delete;

    // The calendar's behaviour: the program gives it its hooks and drives it directly.
    [[nodiscard]] CalendarPresenter& Presenter() { return presenter_; }

protected:
    ~CalendarWindowBase() override = default;

    CalendarPresenter presenter_;
};

}  // namespace qelmora
