#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/dates.hpp"
#include "holidays/holiday_store.hpp"
#include "presenter/export_view.hpp"
#include "reminders/ics_export.hpp"
#include "reminders/reminder_store.hpp"

// 导出提醒到日历…: first what goes beside the reminders (the last choice, or the grid's layers),
// then the file (proposed in the home folder), then the reminders of this and the next years and
// the chosen day events are written and the user is told what was written, or why nothing was.
namespace qelmora::presenter {

struct ExportServices {
    // Where the save dialog starts.
    std::filesystem::path homeFolder;
    // UTC now for the file's time stamps; unset: the system clock.
    std::function<reminders::UtcTimestamp()> utcClock;
};

class ExportPresenter {
public:
    // The holidays come from folders (none: no holidays in the file).
    ExportPresenter(ExportView& view, ExportServices services, const reminders::ReminderStore& store,
                    std::optional<holidays::HolidayFolders> folders, std::function<LocalDateTime()> clock);

    // gridLayers: what the calendar shows now, proposed until the user has chosen once.
    void Run(const CalendarLayers& gridLayers);

private:
    [[nodiscard]] std::vector<reminders::IcsDayEvent> DayEvents(const CalendarLayers& layers, int fromYear) const;

    ExportView& view_;
    ExportServices services_;
    const reminders::ReminderStore& store_;
    std::optional<holidays::HolidayFolders> folders_;
    std::function<LocalDateTime()> clock_;
    // The last choice of calendar layers.
    std::optional<CalendarLayers> chosen_;
};

}  // namespace qelmora::presenter
