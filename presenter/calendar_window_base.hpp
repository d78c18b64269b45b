#pragma once

#include <functional>
#include <utility>

#include "presenter/calendar_presenter.hpp"
#include "presenter/calendar_view.hpp"

namespace qelmora {

// What every front-end's calendar window shares: it is the calendar presenter's view and owns the
// presenter, which the program drives directly. A window implements CalendarView over its controls.
class CalendarWindowBase : private CalendarView {
public:
    using Clock = std::function<LocalDateTime()>;

    CalendarWindowBase(const CalendarWindowBase&) = delete;
    CalendarWindowBase& operator=(const CalendarWindowBase&) = delete;

    // The calendar's behaviour: the program gives it its hooks and drives it directly.
    [[nodiscard]] CalendarPresenter& Presenter() { return presenter_; }

protected:
    // clock: today's source until the program gives the calendar its hooks.
    explicit CalendarWindowBase(Clock clock) : presenter_(*this, {std::move(clock), {}, {}, {}}) {}
    ~CalendarWindowBase() override = default;

    CalendarPresenter presenter_;
};

}  // namespace qelmora
