#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/dates.hpp"
#include "presenter/calendar_presenter.hpp"
#include "reminders/reminder_store.hpp"

// What a calendar window asks of the main window that hosts it, in the main window's terms.
namespace qelmora {

struct CalendarHost {
    // A day to edit (a double-click or Enter) pauses the periodic reminder check, then opens the
    // reminder editor on the selected day's keys; the editor resumes the check when it closes.
    std::function<void()> PauseReminderCheck;
    std::function<void(const std::string& solarKey, const std::string& lunarKey)> OpenReminderEditor;
    // Escape: the host hides.
    std::function<void()> RequestHide;
    // The stored reminders, whose days the grid marks; none when unset.
    std::function<std::vector<reminders::StoredReminder>()> ReadReminders;
};

// The presenter's hooks over a host's callbacks, read when called (so the host may set them
// after the presenter is made). presenter is the one the hooks are for: the keys are its
// selected day's.
[[nodiscard]] CalendarPresenter::Hooks HooksOverHost(const CalendarHost& host, std::function<LocalDateTime()> clock,
                                                     const CalendarPresenter& presenter);

}  // namespace qelmora
