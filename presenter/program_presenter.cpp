#include "presenter/program_presenter.hpp"

#include <utility>

#include "platform/idle_memory.hpp"
#include "reminders/due_window.hpp"
#include "reminders/reminder_keys.hpp"

namespace qelmora::presenter {

ProgramPresenter::ProgramPresenter(ProgramViews views, Residency residency, ProgramServices services,
                                   CalendarPresenter& calendar)
    : view_(views.program),
      menuView_(views.menu),
      trayView_(views.tray),
      residency_(residency),
      services_(std::move(services)),
      calendar_(calendar),
      store_(services_.reminderFile),
      editor_(store_, views.editor),
      scheduler_(store_, {services_.clock, [this](const std::string& keys) { view_.SetHiddenButtonCaption(keys); },
                          [this](const DueDelivery& due) { return Deliver(due); }}),
      tray_(views.tray, store_, calendar_, services_.clock),
      choices_(views.choices, services_.choices, menu_, calendar_, [this] { tray_.Refresh(Choices()); }),
      notifications_(views.notifications, services_.notifier, NotificationHooks()),
      holidayUpdate_(views.holidayUpdate, services_.holidayUpdate, services_.holidayFolders, calendar_, services_.clock,
                     [this](bool running) { menuView_.UpdateMenuItem(menu_.SetHolidayUpdateRunning(running)); }),
      export_(views.exporting, services_.exporting, store_, services_.holidayFolders, services_.clock) {
    calendar_.SetHooks({services_.clock, [this](const SolarDate& day) { OpenEditorOn(day); }, [this] { RequestHide(); },
                        [this] { return ReadReminders(); }});
}

NotificationDelivery::Hooks ProgramPresenter::NotificationHooks() {
    return {[this](const DueDelivery& due) { return ShowInWindow(due); },
            [this] { return editor_.IsOpen(); },
            [this] { return ending_; },
            [this](const SolarDate& day) { OpenEditorOn(day); },
            [this](const SolarDate& day, const reminders::ShownReminder& reminder) { scheduler_.Snooze(day, reminder); },
            [this](const reminders::ShownReminder& reminder) { tray_.Missed(reminder.note, Choices()); },
            [this](bool paused) {
                paused ? view_.StopTimer(ProgramTimer::PeriodicCheck) : view_.StartTimer(ProgramTimer::PeriodicCheck);
            }};
}

void ProgramPresenter::Attach() {
    choices_.Load();
    menuView_.BuildMenu(menu_.Items());
    if (residency_ == Residency::Tray) {
        trayView_.ShowTrayIcon();
    } else {
        view_.StartTimer(ProgramTimer::TrayWatch);
    }
    tray_.Refresh(Choices());
}

void ProgramPresenter::FormShow() {
    if (StartupDone == 1) return;
    StartupDone = 1;
    // The calendar first, so that the window is drawn before anything stands over it.
    view_.BuildCalendar();
    // On the very first start this tells the user, and the start-up waits for the message.
    choices_.RegisterAutoStart();
    // The program may have been asked to end while the message was open.
    if (ending_) return;
    choices_.ReadAutoStart();
    view_.StartTimer(ProgramTimer::PeriodicCheck);
    view_.StartTimer(ProgramTimer::StartUpCheck);
    // Without a tray the hidden window could not be reached again: it stays shown.
    if (residency_ == Residency::Tray) view_.StartTimer(ProgramTimer::Hide);
}

ProgramPresenter::CloseAnswer ProgramPresenter::CloseRequested() {
    if (ExitRequested == 1) {
        ending_ = true;
        for (ProgramTimer timer : kProgramTimers) view_.StopTimer(timer);
        // The editor's modal loop ends first; whoever opened it sees the end and stops.
        editor_.Close();
        holidayUpdate_.Abandon();
        return CloseAnswer::Allow;
    }
    if (residency_ == Residency::Window) {
        view_.MinimiseMainWindow();
        return CloseAnswer::Refuse;
    }
    ExitRequested = 1;
    view_.HideMainWindow();
    platform::ReleaseIdleMemory();
    return CloseAnswer::Refuse;
}

void ProgramPresenter::TimerFired(ProgramTimer timer) {
    if (ending_) return;
    switch (timer) {
    case ProgramTimer::PeriodicCheck:
        PeriodicCheck();
        break;
    case ProgramTimer::StartUpCheck:
        // The periodic check may have opened the editor already: the start-up check then waits
        // for it to close and runs on a later tick, so the editor is never shown twice at once.
        if (editor_.IsOpen()) return;
        view_.StopTimer(ProgramTimer::StartUpCheck);
        StartUpCheck();
        break;
    case ProgramTimer::Hide:
        view_.StopTimer(ProgramTimer::Hide);
        view_.HideMainWindow();
        platform::ReleaseIdleMemory();
        break;
    case ProgramTimer::TrayWatch:
        if (services_.trayAvailable && services_.trayAvailable()) TrayArrived();
        break;
    }
}

void ProgramPresenter::TrayArrived() {
    view_.StopTimer(ProgramTimer::TrayWatch);
    if (residency_ == Residency::Tray) return;
    residency_ = Residency::Tray;
    trayView_.ShowTrayIcon();
    // Before the first show the start-up hides the window itself.
    if (StartupDone == 1 && view_.MainWindowVisible()) view_.HideMainWindow();
}

// Each command goes to the presenter of its job; the choices' items to the choices.
void ProgramPresenter::MenuChosen(MenuCommand command) {
    if (ending_ || choices_.Choose(command)) return;
    switch (command) {
    case MenuCommand::ShowCalendar:
        ExitRequested = 0;
        view_.ShowMainWindow();
        break;
    case MenuCommand::MonthReminders: ShowMonthList(); break;
    case MenuCommand::ExportReminders:
        export_.Run({Choices().holidayLayer, Choices().traditionalFestivals, false});
        break;
    case MenuCommand::UpdateHolidays: holidayUpdate_.Start(); break;
    case MenuCommand::About: menuView_.RunAboutBox(); break;
    case MenuCommand::Quit: Quit(); break;
    default: break;
    }
}

void ProgramPresenter::Quit() {
    ExitRequested = 1;
    view_.CloseMainWindow();
}

void ProgramPresenter::EndSession() {
    if (ending_) return;
    Quit();
}

void ProgramPresenter::RequestHide() {
    if (!ending_) view_.CloseMainWindow();
}

std::vector<reminders::StoredReminder> ProgramPresenter::ReadReminders() const { return store_.ListRemindersOrNone(); }

void ProgramPresenter::OpenEditorOn(const SolarDate& day) {
    OpenEditorOnKeys(reminders::ReminderKeysOf(day.year, day.month, day.day));
}

// The user looks at the reminders: a missed one's trace goes.
void ProgramPresenter::OpenEditorOnKeys(const reminders::DateReminderKeys& keys) {
    if (ending_ || editor_.IsOpen()) return;
    tray_.Seen(Choices());
    view_.StopTimer(ProgramTimer::PeriodicCheck);
    editor_.OpenOnDate(keys);
    ResumeAfterEditor();
    if (!ending_) calendar_.RefreshReminderMarks();
}

bool ProgramPresenter::ShowDueReminder(const reminders::DateReminderKeys& today,
                                       const reminders::ShownReminder& reminder, const std::string& lateMark) {
    if (ending_ || editor_.IsOpen()) return false;
    tray_.Seen(Choices());
    view_.StopTimer(ProgramTimer::PeriodicCheck);
    editor_.OpenWithDueReminder(today, reminder, lateMark);
    ResumeAfterEditor();
    return !ending_;
}

void ProgramPresenter::ResumeAfterEditor() {
    if (ending_) return;
    view_.StartTimer(ProgramTimer::PeriodicCheck);
    notifications_.AfterEditor();
}

bool ProgramPresenter::Deliver(const DueDelivery& due) {
    if (ending_) return false;
    if (Choices().delivery != ReminderDelivery::Notification) return ShowInWindow(due);
    return notifications_.Deliver(due);
}

bool ProgramPresenter::ShowInWindow(const DueDelivery& due) {
    return ShowDueReminder(due.keys, due.reminder, due.lateDue ? reminders::LateMark(*due.lateDue) : std::string());
}

void ProgramPresenter::PeriodicCheck() {
    scheduler_.PeriodicCheck();
    if (ending_) return;
    RefreshMarksIfChanged();
    tray_.Refresh(Choices());
}

void ProgramPresenter::StartUpCheck() {
    ReportUnreadableStore();
    scheduler_.StartUpCheck();
    if (ending_) return;
    calendar_.RefreshReminderMarks();
}

// A change of the file by another program shows in the marks at the next check; an unchanged file
// costs no redraw.
void ProgramPresenter::RefreshMarksIfChanged() {
    const std::uint64_t revision = store_.Revision();
    if (revision == marksRevision_) return;
    marksRevision_ = revision;
    calendar_.RefreshReminderMarks();
}

void ProgramPresenter::ReportUnreadableStore() {
    const std::optional<UserMessage> report = scheduler_.UnreadableFileReport();
    if (!report) return;
    if (residency_ == Residency::Tray && trayView_.TellAtTray(*report)) return;
    view_.Tell(*report);
}

// Before the calendar shows a month (year 0), today's. Opening the list is looking at the
// reminders: a missed one's trace goes.
void ProgramPresenter::ShowMonthList() {
    tray_.Seen(Choices());
    const ShownMonth& shown = calendar_.Shown();
    const bool calendarShown = shown.year != 0;
    const SolarDate& today = calendar_.Today();
    MonthList list(calendarShown ? shown.year : today.year, calendarShown ? shown.month : today.month,
                   [this] { return ReadReminders(); }, [this](const reminders::CalendarDate& date) { OpenEditorOn(date); });
    menuView_.RunMonthList(list);
}

}  // namespace qelmora::presenter
