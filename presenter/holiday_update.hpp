#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/dates.hpp"
#include "holidays/holiday_store.hpp"
#include "holidays/holiday_update.hpp"
#include "presenter/calendar_presenter.hpp"
#include "presenter/holiday_update_view.hpp"

// 更新节假日安排…: the current and the next year's schedules fetched from the source the settings
// name, on a worker thread; the report comes back as one message and the grid reloads when a year
// was installed. One update at a time; once the program has begun to end, the fetch under way is
// abandoned and its report says nothing.
namespace qelmora::presenter {

struct HolidayUpdateServices {
    // The source URL kept in the settings ({year} for the year); unset: the default source.
    std::function<std::string()> readSource;
    // How a URL is fetched; unset: the update cannot run.
    holidays::ScheduleFetcher fetch;
    // Ends every fetch under way at once: an update still waiting on its server must not keep the
    // ending program alive.
    std::function<void()> abandonFetches;
};

class HolidayUpdatePresenter {
public:
    // It installs into the user's folder of folders (none: it cannot run). runningChanged hears
    // when an update starts and ends (the menu item is disabled meanwhile).
    HolidayUpdatePresenter(HolidayUpdateView& view, HolidayUpdateServices services,
                           std::optional<holidays::HolidayFolders> folders, CalendarPresenter& calendar,
                           std::function<LocalDateTime()> clock, std::function<void(bool running)> runningChanged = {});

    void Start();
    // The program is ending.
    void Abandon();
    [[nodiscard]] bool Running() const { return running_; }

private:
    void Done(const std::vector<holidays::YearUpdate>& updates);
    void SetRunning(bool running);

    HolidayUpdateView& view_;
    HolidayUpdateServices services_;
    std::optional<holidays::HolidayFolders> folders_;
    CalendarPresenter& calendar_;
    std::function<LocalDateTime()> clock_;
    std::function<void(bool)> runningChanged_;
    bool running_ = false;
    bool abandoned_ = false;
};

}  // namespace qelmora::presenter
