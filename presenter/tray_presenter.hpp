#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/dates.hpp"
#include "presenter/calendar_presenter.hpp"
#include "presenter/program_choices.hpp"
#include "presenter/tray_view.hpp"
#include "reminders/reminder_store.hpp"

// The tray icon's tip and picture: today's date, lunar date, festivals or holiday and how many
// reminders today holds, and today's number when the user chose it. A reminder whose notification
// went unanswered leaves a trace: the tip names its note and the icon carries a mark until the
// user opens the editor or the month's list. Each is redrawn only when what it shows changed.
namespace qelmora::presenter {

class TrayPresenter {
public:
    TrayPresenter(TrayView& view, const reminders::ReminderStore& store, CalendarPresenter& calendar,
                  std::function<LocalDateTime()> clock);

    // After a check or a change of the choices: the tip and the picture as today stands.
    void Refresh(const ProgramChoices& choices);
    // A reminder's notification went without the user's answer.
    void Missed(const std::string& note, const ProgramChoices& choices);
    // The user has opened the editor or the month's list: the trace goes.
    void Seen(const ProgramChoices& choices);
    [[nodiscard]] bool MissedMarkShown() const { return missedNote_.has_value(); }

private:
    TrayView& view_;
    const reminders::ReminderStore& store_;
    CalendarPresenter& calendar_;
    std::function<LocalDateTime()> clock_;
    // The note of the last reminder missed since the user last looked; none: nothing missed.
    std::optional<std::string> missedNote_;
    // What the tip shows now, so that it is set again only on a change.
    struct TipShown {
        SolarDate day;
        bool festivals = true;
        std::string holiday;
        std::uint64_t revision = 0;
        std::optional<std::string> missedNote;
        friend bool operator==(const TipShown&, const TipShown&) = default;
    };
    std::optional<TipShown> tipShown_;
    std::optional<TrayPicture> pictureShown_;
};

}  // namespace qelmora::presenter
