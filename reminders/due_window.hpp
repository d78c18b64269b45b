#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dates.hpp"
#include "reminders/reminder_rules.hpp"

// Which due moment of today a run of the periodic reminder check brings up. The check runs every
// 300 ms, but a due second can pass without a run inside it: the computer slept, the process was
// stopped, the clock jumped forward or a run took long. Each run therefore looks at the span since
// the previous run: a due moment of today inside it comes up now, marked late when its second has
// passed. Of several missed moments (every full hour after a long sleep) only the latest comes up.
// A clock that went backwards opens no span, and nothing of an earlier day is caught up.
namespace qelmora::reminders {

// A due moment of a reminder and whether it comes up after its second.
struct DueMoment {
    DueSecond second;
    bool late = false;

    friend bool operator==(const DueMoment& a, const DueMoment& b) {
        return a.second == b.second && a.late == b.late;
    }
};

// The due moment this run brings up for an hour code, or none. Without a previous run (the first
// periodic run after start, which the start-up check covers) only the run's own second counts, as
// it does when the clock went backwards; the run's own second is always on time.
[[nodiscard]] std::optional<DueMoment> DueMomentOfCheck(const std::optional<LocalDateTime>& previousCheck,
                                                        const LocalDateTime& thisCheck, std::string_view hourCode);

// The mark of a late reminder, its due time: "10:00 的提醒".
[[nodiscard]] std::string LateMark(const DueSecond& due);

// A reminder of today that this run brings up, with its due moment.
struct DueReminder {
    ShownReminder reminder;
    DueMoment due;
};

// Today's stored values (solar first) as this run of the periodic check brings them up. Each due
// moment still comes up once only: pass due.second with reminder.kind to DueOccurrences::FirstTime.
[[nodiscard]] std::vector<DueReminder> DueRemindersOfCheck(const std::optional<LocalDateTime>& previousCheck,
                                                           const LocalDateTime& thisCheck, std::string_view solarValue,
                                                           std::string_view lunarValue);

// The periodic check's memory of its previous run.
class DueWindow {
public:
    // Today's reminders due in this run; this run becomes the previous one.
    [[nodiscard]] std::vector<DueReminder> Check(const LocalDateTime& now, std::string_view solarValue,
                                                 std::string_view lunarValue);

private:
    std::optional<LocalDateTime> previous_;
};

}  // namespace qelmora::reminders
