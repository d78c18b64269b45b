#include "presenter/export_presenter.hpp"

#include <string>
#include <utility>

#include "presenter/export_action.hpp"
#include "reminders/ics_file.hpp"

namespace qelmora::presenter {

ExportPresenter::ExportPresenter(ExportView& view, ExportServices services, const reminders::ReminderStore& store,
                                 std::optional<holidays::HolidayFolders> folders, std::function<LocalDateTime()> clock)
    : view_(view), services_(std::move(services)), store_(store), folders_(std::move(folders)), clock_(std::move(clock)) {}

void ExportPresenter::Run(const CalendarLayers& gridLayers) {
    const std::optional<CalendarLayers> layers = view_.ChooseExportLayers(chosen_.value_or(gridLayers));
    if (!layers) return;
    chosen_ = *layers;
    const std::optional<std::string> file = view_.ChooseExportFile(ProposedExportPath(services_.homeFolder));
    if (!file || file->empty()) return;
    const LocalDateTime now = clock_();
    const reminders::UtcTimestamp made = services_.utcClock ? services_.utcClock() : UtcNow();
    view_.Tell(ExportReminders(store_, now.year, made, *file, DayEvents(*layers, now.year)));
}

std::vector<reminders::IcsDayEvent> ExportPresenter::DayEvents(const CalendarLayers& layers, int fromYear) const {
    if (!layers.Any()) return {};
    holidays::HolidaySchedule schedule;
    if (layers.holidays && folders_) {
        schedule = holidays::LoadScheduleOfYears(*folders_, fromYear, reminders::kDefaultExportYears);
    }
    return CalendarLayerEvents(layers, schedule, fromYear, reminders::kDefaultExportYears);
}

}  // namespace qelmora::presenter
