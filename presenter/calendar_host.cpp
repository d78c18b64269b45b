#include "presenter/calendar_host.hpp"

#include <utility>

namespace qelmora {

CalendarPresenter::Hooks HooksOverHost(const CalendarHost& host, std::function<LocalDateTime()> clock,
                                       const CalendarPresenter& presenter) {
    return {std::move(clock),
            [&host, &presenter](const SolarDate&) {
                if (host.PauseReminderCheck) host.PauseReminderCheck();
                if (host.OpenReminderEditor) host.OpenReminderEditor(presenter.SelectedSolarKey(), presenter.SelectedLunarKey());
            },
            [&host] {
                if (host.RequestHide) host.RequestHide();
            },
            [&host] { return host.ReadReminders ? host.ReadReminders() : std::vector<reminders::StoredReminder>{}; }};
}

}  // namespace qelmora
