#include "presenter/calendar_presenter.hpp"

#include <optional>
#include <utility>

#include "calendarview/query_parser.hpp"
#include "calendarview/reminder_marks.hpp"

namespace qelmora {

CalendarPresenter::CalendarPresenter(CalendarView& view, Hooks hooks)
    : view_(view), hooks_(std::move(hooks)), today_(DayOf(hooks_.clock())) {}

void CalendarPresenter::Start() {
    started_ = true;
    selectedDay_ = today_.day;
    ShowMonth(ShownMonthOfToday(today_.year, today_.month));
    view_.StartClockTimer(kClockInterval);
}

void CalendarPresenter::ClockTick() {
    const LocalDateTime now = hooks_.clock();
    if (!started_) {
        today_ = DayOf(now);
        return;
    }
    if (DayOf(now) != today_) TakeNewToday(now);
    view_.SetClockTexts(FormatClock(now));
}

void CalendarPresenter::TakeNewToday(const LocalDateTime& now) {
    const DaySelection next = SelectionForNewToday({shown_, selectedDay_}, today_, now);
    today_ = DayOf(now);
    selectedDay_ = next.day;
    ShowMonth(next.shown);
}

void CalendarPresenter::GoToToday() {
    const LocalDateTime now = hooks_.clock();
    selectedDay_ = now.day;
    ShowMonth(ShownMonthOfToday(now.year, now.month));
}

void CalendarPresenter::ApplyQuery(std::string_view yearText, std::string_view monthText) {
    const std::optional<ShownMonth> query = ParseQuery(yearText, monthText);
    if (!query) {
        // The panels show what was typed while the message is up, then today's month.
        view_.ShowYearAndMonth(std::string(yearText), std::string(monthText));
        view_.ShowMessage({presenter::Tone::Plain, presenter::kProgramCaption, BadQueryMessageText(), {}});
        GoToToday();
        return;
    }
    selectedDay_ = today_.day;
    ShowMonth(*query);
}

void CalendarPresenter::YearStep(StepDirection direction) { ShowMonth(StepYear(shown_, direction)); }

void CalendarPresenter::MonthStep(StepDirection direction) { ShowMonth(StepMonth(shown_, direction)); }

void CalendarPresenter::DayCellClick(int cell) {
    const std::optional<int> day = DayAtCell(shown_.year, shown_.month, cell);
    if (!day) return;
    view_.HighlightDayCell(cell);
    selectedDay_ = *day;
    FillDayDetail();
}

void CalendarPresenter::DayCellDoubleClick(int cell) {
    if (!DayAtCell(shown_.year, shown_.month, cell)) return;
    OpenEditorOnSelectedDay();
}

void CalendarPresenter::AlmanacLineClick() {
    if (almanac_ && selectedDay_ != 0) almanac_->Open(SolarDate{shown_.year, shown_.month, selectedDay_});
}

void CalendarPresenter::DayCellRightClick(int cell) {
    if (!DayAtCell(shown_.year, shown_.month, cell)) return;
    DayCellClick(cell);
    AlmanacLineClick();
}

void CalendarPresenter::OpenEditorOnSelectedDay() {
    if (hooks_.openReminderEditor) hooks_.openReminderEditor(SolarDate{shown_.year, shown_.month, selectedDay_});
}

bool CalendarPresenter::KeyPress(CalendarKey key) {
    switch (key) {
    case CalendarKey::Left: MoveSelectedDay(DayMove::PreviousDay); return true;
    case CalendarKey::Right: MoveSelectedDay(DayMove::NextDay); return true;
    case CalendarKey::Up: MoveSelectedDay(DayMove::PreviousWeek); return true;
    case CalendarKey::Down: MoveSelectedDay(DayMove::NextWeek); return true;
    case CalendarKey::PageUp: MoveSelectedDay(DayMove::PreviousMonth); return true;
    case CalendarKey::PageDown: MoveSelectedDay(DayMove::NextMonth); return true;
    case CalendarKey::Home: MoveSelectedDay(DayMove::Today); return true;
    case CalendarKey::Enter: OpenEditorOnSelectedDay(); return true;
    case CalendarKey::Escape:
        if (hooks_.requestHide) hooks_.requestHide();
        return true;
    }
    return false;
}

void CalendarPresenter::MoveSelectedDay(DayMove move) {
    const DaySelection moved = MoveSelection({shown_, selectedDay_}, move, hooks_.clock());
    selectedDay_ = moved.day;
    ShowMonth(moved.shown);
}

void CalendarPresenter::SetTraditionalFestivals(bool on) {
    if (traditionalFestivals_ == on) return;
    traditionalFestivals_ = on;
    if (started_) RefreshMonthView();
}

void CalendarPresenter::RefreshReminderMarks() {
    if (started_) RefreshMonthView();
}

void CalendarPresenter::SetHolidayLayer(bool on) {
    if (holidayLayer_ == on) return;
    holidayLayer_ = on;
    if (started_) RefreshMonthView();
}

void CalendarPresenter::SetHolidayFolders(holidays::HolidayFolders folders) {
    holidayFolders_ = std::move(folders);
    schedules_.clear();
}

void CalendarPresenter::ReloadHolidays() {
    schedules_.clear();
    if (started_) RefreshMonthView();
}

std::string CalendarPresenter::HolidayNameOn(const SolarDate& day) {
    if (!holidayLayer_) return {};
    const holidays::HolidayDay* entry = ScheduleAround(day.year).DayOn(day);
    return entry != nullptr && entry->kind == holidays::DayKind::Off ? entry->name : std::string();
}

const holidays::HolidaySchedule& CalendarPresenter::ScheduleAround(int year) {
    const auto found = schedules_.find(year);
    if (found != schedules_.end()) return found->second;
    holidays::HolidaySchedule schedule;
    if (holidayFolders_) schedule = holidays::LoadScheduleAround(*holidayFolders_, year);
    return schedules_.emplace(year, std::move(schedule)).first->second;
}

void CalendarPresenter::ShowMonth(ShownMonth shown) {
    shown_ = std::move(shown);
    view_.ShowYearAndMonth(shown_.yearCaption, shown_.monthCaption);
    RefreshMonthView();
}

void CalendarPresenter::RefreshMonthView() {
    const HolidayLayer holidays{holidayLayer_, holidayLayer_ ? &ScheduleAround(shown_.year) : nullptr};
    MonthView view = ComputeMonthView(shown_, selectedDay_, traditionalFestivals_, today_, holidays);
    if (hooks_.readReminders) MarkReminderDays(view, shown_, hooks_.readReminders());
    selectedDay_ = view.selectedDay;
    view_.RenderMonthView(view);
    view_.RenderDayDetail(view.detail);
    TakeKeys(view.detail);
}

void CalendarPresenter::FillDayDetail() {
    const DayDetail detail = ComputeDayDetail(shown_, selectedDay_);
    view_.RenderDayDetail(detail);
    TakeKeys(detail);
}

void CalendarPresenter::TakeKeys(const DayDetail& detail) {
    selectedSolarKey_ = detail.solarKey;
    selectedLunarKey_ = detail.lunarKey;
}

}  // namespace qelmora
