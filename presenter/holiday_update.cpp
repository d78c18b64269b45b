#include "presenter/holiday_update.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "shell/window_texts.hpp"

namespace qelmora::presenter {
namespace {

std::string WithoutFinalLineFeed(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace

HolidayUpdatePresenter::HolidayUpdatePresenter(HolidayUpdateView& view, HolidayUpdateServices services,
                                               std::optional<holidays::HolidayFolders> folders,
                                               CalendarPresenter& calendar, std::function<LocalDateTime()> clock,
                                               std::function<void(bool running)> runningChanged)
    : view_(view),
      services_(std::move(services)),
      folders_(std::move(folders)),
      calendar_(calendar),
      clock_(std::move(clock)),
      runningChanged_(std::move(runningChanged)) {}

// A press that still arrives while an update runs is told so.
void HolidayUpdatePresenter::Start() {
    if (abandoned_) return;
    const std::string caption(kHolidayUpdateCaption);
    if (running_) {
        view_.Tell({Tone::Information, caption, std::string(kHolidayUpdateRunning), ""});
        return;
    }
    const std::string source = services_.readSource ? services_.readSource() : std::string(holidays::kDefaultHolidaySource);
    if (const std::optional<std::string> problem = holidays::SourceProblem(source)) {
        view_.Tell({Tone::Warning, caption, std::string(kHolidayUpdateBadSource) + source, *problem});
        return;
    }
    if (!folders_ || !folders_->user || !services_.fetch) {
        view_.Tell({Tone::Warning, caption, std::string(kHolidayUpdateNoFolder), ""});
        return;
    }
    SetRunning(true);
    // The worker gets copies of everything it uses and hands its result over through the pointer.
    auto updates = std::make_shared<std::vector<holidays::YearUpdate>>();
    const std::vector<int> years = holidays::DefaultUpdateYears(clock_().year);
    view_.RunInBackground(
        [updates, years, source, fetch = services_.fetch, folder = *folders_->user] {
            *updates = holidays::UpdateHolidayYears(years, source, fetch, folder);
        },
        [this, updates] { Done(*updates); });
}

void HolidayUpdatePresenter::Abandon() {
    abandoned_ = true;
    if (running_ && services_.abandonFetches) services_.abandonFetches();
}

void HolidayUpdatePresenter::Done(const std::vector<holidays::YearUpdate>& updates) {
    running_ = false;
    if (abandoned_) return;
    SetRunning(false);
    const bool installed = std::any_of(updates.begin(), updates.end(), [](const holidays::YearUpdate& update) {
        return update.outcome == holidays::YearUpdateOutcome::Installed;
    });
    if (installed) calendar_.ReloadHolidays();
    view_.Tell({holidays::AnyUpdateFailed(updates) ? Tone::Warning : Tone::Information,
                std::string(kHolidayUpdateCaption), WithoutFinalLineFeed(holidays::UpdateReport(updates)), ""});
}

void HolidayUpdatePresenter::SetRunning(bool running) {
    running_ = running;
    if (runningChanged_) runningChanged_(running);
}

}  // namespace qelmora::presenter
