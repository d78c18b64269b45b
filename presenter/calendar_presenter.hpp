#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendarview/navigation.hpp"
#include "calendarview/shown_month.hpp"
#include "calendarview/today.hpp"
#include "engine/dates.hpp"
#include "holidays/holiday_store.hpp"
#include "presenter/almanac_presenter.hpp"
#include "presenter/calendar_view.hpp"
#include "reminders/reminder_store.hpp"

// The calendar window's behaviour and state, for both front-ends: today (taken up again when the
// clock's date changes), the shown month, the selected day and every handler of the window. The
// front-end builds the controls, forwards the user's events here and shows what this hands its
// view.
namespace qelmora {

// The keys the calendar answers while it has the keyboard focus (and no modifier is held).
enum class CalendarKey { Left, Right, Up, Down, PageUp, PageDown, Home, Enter, Escape };

class CalendarPresenter {
public:
    struct Hooks {
        // The local date and time.
        std::function<LocalDateTime()> clock;
        // A double-click on a day, or Enter, on the selected day.
        std::function<void(const SolarDate& day)> openReminderEditor;
        // Escape: the window that hosts the calendar hides.
        std::function<void()> requestHide;
        // The stored reminders, whose days the grid marks; none when unset.
        std::function<std::vector<reminders::StoredReminder>()> readReminders;
    };

    // Not 1000, so that no second of the clock is skipped.
    static constexpr int kClockInterval = 999;

    // Takes today from the clock; the view shows nothing until Start.
    CalendarPresenter(CalendarView& view, Hooks hooks);
    CalendarPresenter(const CalendarPresenter&) = delete;
    CalendarPresenter& operator=(const CalendarPresenter&) = delete;

    // The program that drives the calendar is made after it (the calendar takes the start-up date
    // first) and then gives its hooks here; today stays as taken.
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The view's controls exist: shows today's month with today selected and starts the clock.
    void Start();

    // Writes the clock; when the clock's date is no longer today, takes it as the new today.
    void ClockTick();
    // The clock's month with the clock's day selected.
    void GoToToday();
    // The typed month with today's day selected (lowered to the month's length); typed texts
    // that are no month of the calendar bring up a message, then today's month.
    void ApplyQuery(std::string_view yearText, std::string_view monthText);
    void YearStep(StepDirection direction);
    void MonthStep(StepDirection direction);
    // A cell without a day (and the leap-year cell) changes nothing and opens nothing.
    void DayCellClick(int cell);
    void DayCellDoubleClick(int cell);

    // The almanac window (黄历) the calendar opens; none until the front-end gives its own.
    void SetAlmanac(AlmanacPresenter* almanac) { almanac_ = almanac; }
    // A click on the detail panel's almanac line opens the almanac on the selected day.
    void AlmanacLineClick();
    // A right-click on a day selects it, as a click does, and opens the almanac on it; a cell
    // without a day changes nothing and opens nothing.
    void DayCellRightClick(int cell);
    // The arrows move the selected day by a day or a week, Page Up and Page Down step the month,
    // Home goes to today, Enter opens the reminder editor on the selected day and Escape asks for
    // the window to hide. Answers whether the key was the calendar's.
    bool KeyPress(CalendarKey key);

    // The traditional-festival layer of the grid, on unless switched off. The program keeps the
    // user's choice and passes it here; a started window redraws at once.
    void SetTraditionalFestivals(bool on);
    [[nodiscard]] bool TraditionalFestivals() const { return traditionalFestivals_; }
    // Shows the marks of the stored reminders as they are now; nothing before Start.
    void RefreshReminderMarks();

    // The official holiday layer (休 and 班 badges, the notice of a missing schedule), off until
    // the program passes the user's kept choice; a started window redraws at once.
    void SetHolidayLayer(bool on);
    [[nodiscard]] bool HolidayLayerOn() const { return holidayLayer_; }
    // Where the schedules are read from (the shipped and the user's folder); without folders the
    // layer finds no schedule. Taken at the next drawing: the program sets them before the window
    // is built.
    void SetHolidayFolders(holidays::HolidayFolders folders);
    // Forgets the schedules read so far and redraws: an update has installed a year.
    void ReloadHolidays();
    // The public holiday the day is off for, from the schedules the grid reads; empty on an
    // ordinary day, on an adjusted working day, without a schedule and while the layer is off.
    [[nodiscard]] std::string HolidayNameOn(const SolarDate& day);

    [[nodiscard]] const SolarDate& Today() const { return today_; }
    [[nodiscard]] const ShownMonth& Shown() const { return shown_; }
    [[nodiscard]] const int& SelectedDay() const { return selectedDay_; }
    // The reminder keys of the selected day: 03月08日 and 二月十六.
    [[nodiscard]] const std::string& SelectedSolarKey() const { return selectedSolarKey_; }
    [[nodiscard]] const std::string& SelectedLunarKey() const { return selectedLunarKey_; }

private:
    void ShowMonth(ShownMonth shown);
    void RefreshMonthView();
    void FillDayDetail();
    void MoveSelectedDay(DayMove move);
    void TakeNewToday(const LocalDateTime& now);
    void OpenEditorOnSelectedDay();
    void TakeKeys(const DayDetail& detail);
    [[nodiscard]] const holidays::HolidaySchedule& ScheduleAround(int year);

    CalendarView& view_;
    Hooks hooks_;
    SolarDate today_;
    ShownMonth shown_;
    int selectedDay_ = 0;
    std::string selectedSolarKey_;
    std::string selectedLunarKey_;
    bool traditionalFestivals_ = true;
    bool holidayLayer_ = false;
    std::optional<holidays::HolidayFolders> holidayFolders_;
    // The schedule around each shown year, read once until ReloadHolidays.
    std::map<int, holidays::HolidaySchedule> schedules_;
    bool started_ = false;
    AlmanacPresenter* almanac_ = nullptr;
};

}  // namespace qelmora
