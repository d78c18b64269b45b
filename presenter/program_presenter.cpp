#include "presenter/program_presenter.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "calendarview/tray_tip.hpp"
#include "presenter/export_action.hpp"
#include "reminders/ics_file.hpp"
#include "reminders/due_window.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_notification.hpp"
#include "reminders/reminder_value.hpp"
#include "shell/window_texts.hpp"

namespace qelmora::presenter {

namespace {

std::string WithoutFinalLineFeed(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace

UserMessage FromShellMessage(const ShellMessage& message) {
    return {message.tone == MessageTone::Warning ? Tone::Warning : Tone::Information, message.caption, message.text,
            message.detail};
}

ProgramPresenter::ProgramPresenter(ProgramView& view, EditorView& editorView, Residency residency,
                                   ProgramServices services, CalendarPresenter& calendar)
    : view_(view),
      residency_(residency),
      services_(std::move(services)),
      calendar_(calendar),
      store_(services_.reminderFile),
      editor_(store_, editorView),
      scheduler_(store_, {services_.clock, [this](const std::string& keys) { view_.SetHiddenButtonCaption(keys); },
                          [this](const DueDelivery& due) { return Deliver(due); }}) {
    calendar_.SetHooks({services_.clock, [this](const SolarDate& day) { OpenEditorOn(day); }, [this] { RequestHide(); },
                        [this] { return ReadReminders(); }});
    if (services_.notifier) {
        services_.notifier->onAction = [this](platform::NotificationId id, const std::string& key) {
            NotificationAction(id, key);
        };
        services_.notifier->onClosed = [this](platform::NotificationId id) { NotificationClosed(id); };
    }
}

void ProgramPresenter::Attach() {
    const bool festivals = !services_.readFestivalsSetting || services_.readFestivalsSetting();
    menu_.SetTraditionalFestivals(festivals);
    calendar_.SetTraditionalFestivals(festivals);
    const bool holidayLayer = !services_.readHolidaysSetting || services_.readHolidaysSetting();
    menu_.SetHolidayLayer(holidayLayer);
    calendar_.SetHolidayLayer(holidayLayer);
    if (services_.readDeliverySetting) delivery_ = services_.readDeliverySetting();
    menu_.SetReminderDelivery(delivery_ == ReminderDelivery::Notification);
    trayShowDate_ = services_.readShowDateSetting ? services_.readShowDateSetting() : kDefaultTrayShowDate;
    menu_.SetTrayShowDate(trayShowDate_);
    view_.BuildMenu(menu_.Items());
    if (residency_ == Residency::Tray) {
        view_.ShowTrayIcon();
    } else {
        view_.StartTimer(ProgramTimer::TrayWatch);
    }
    RefreshTray();
}

void ProgramPresenter::FormShow() {
    if (StartupDone == 1) return;
    StartupDone = 1;
    // The calendar first, so that the window is drawn before anything stands over it.
    view_.BuildCalendar();
    // On the very first start this tells the user, and the start-up waits for the message.
    if (services_.registerAutoStart) services_.registerAutoStart(Teller());
    // The program may have been asked to end while the message was open.
    if (ending_) return;
    view_.UpdateMenuItem(menu_.SetAutoStartInForce(services_.autoStartInForce && services_.autoStartInForce()));
    view_.StartTimer(ProgramTimer::PeriodicCheck);
    view_.StartTimer(ProgramTimer::StartUpCheck);
    // Without a tray the hidden window could not be reached again: it stays shown.
    if (residency_ == Residency::Tray) view_.StartTimer(ProgramTimer::Hide);
}

ProgramPresenter::CloseAnswer ProgramPresenter::CloseRequested() {
    if (ExitRequested == 1) {
        ending_ = true;
        for (ProgramTimer timer : {ProgramTimer::PeriodicCheck, ProgramTimer::StartUpCheck, ProgramTimer::Hide,
                                   ProgramTimer::TrayWatch}) {
            view_.StopTimer(timer);
        }
        // The editor's modal loop ends first; whoever opened it sees the end and stops.
        editor_.Close();
        if (holidayUpdateRunning_ && services_.abandonFetches) services_.abandonFetches();
        return CloseAnswer::Allow;
    }
    if (residency_ == Residency::Window) {
        view_.MinimiseMainWindow();
        return CloseAnswer::Refuse;
    }
    ExitRequested = 1;
    view_.HideMainWindow();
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
    view_.ShowTrayIcon();
    // Before the first show the start-up hides the window itself.
    if (StartupDone == 1 && view_.MainWindowVisible()) view_.HideMainWindow();
}

void ProgramPresenter::MenuChosen(MenuCommand command) {
    if (ending_) return;
    switch (command) {
    case MenuCommand::AutoStart: ToggleAutoStart(); break;
    case MenuCommand::ShowCalendar:
        ExitRequested = 0;
        view_.ShowMainWindow();
        break;
    case MenuCommand::MonthReminders: ShowMonthList(); break;
    case MenuCommand::ExportReminders: Export(); break;
    case MenuCommand::TraditionalFestivals: ToggleTraditionalFestivals(); break;
    case MenuCommand::HolidayLayer: ToggleHolidayLayer(); break;
    case MenuCommand::UpdateHolidays: UpdateHolidays(); break;
    case MenuCommand::DeliveryWindow: ChooseDelivery(ReminderDelivery::Window); break;
    case MenuCommand::DeliveryNotification: ChooseDelivery(ReminderDelivery::Notification); break;
    case MenuCommand::TrayShowDate: ToggleTrayShowDate(); break;
    case MenuCommand::About: view_.RunAboutBox(); break;
    case MenuCommand::Quit: Quit(); break;
    case MenuCommand::None: break;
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

void ProgramPresenter::OpenEditorOnKeys(const reminders::DateReminderKeys& keys) {
    if (ending_ || editor_.IsOpen()) return;
    view_.StopTimer(ProgramTimer::PeriodicCheck);
    editor_.OpenOnDate(keys);
    ResumeAfterEditor();
    if (!ending_) calendar_.RefreshReminderMarks();
}

bool ProgramPresenter::ShowDueReminder(const reminders::DateReminderKeys& today,
                                       const reminders::ShownReminder& reminder, const std::string& lateMark) {
    if (ending_ || editor_.IsOpen()) return false;
    view_.StopTimer(ProgramTimer::PeriodicCheck);
    editor_.OpenWithDueReminder(today, reminder, lateMark);
    ResumeAfterEditor();
    return !ending_;
}

// A reminder that could not go out as a notification while the editor was open comes up next;
// only once nothing waits for the window is the user told why, so the message never stands before
// a reminder.
void ProgramPresenter::ResumeAfterEditor() {
    if (ending_) return;
    view_.StartTimer(ProgramTimer::PeriodicCheck);
    if (!waitingForWindow_.empty()) {
        const DueDelivery next = waitingForWindow_.front();
        waitingForWindow_.pop_front();
        ShowInWindow(next);
        return;
    }
    if (owesNotificationNotice_) TellNotificationUnavailableOnce();
}

bool ProgramPresenter::Deliver(const DueDelivery& due) {
    if (ending_) return false;
    if (delivery_ != ReminderDelivery::Notification) return ShowInWindow(due);
    if (!services_.notifier) {
        FallBackToWindow(due);
        return !ending_;
    }
    Notify(due);
    return true;
}

bool ProgramPresenter::ShowInWindow(const DueDelivery& due) {
    return ShowDueReminder(due.keys, due.reminder, due.lateDue ? reminders::LateMark(*due.lateDue) : std::string());
}

void ProgramPresenter::FallBackToWindow(const DueDelivery& due) {
    if (ending_) return;
    if (!toldNotificationUnavailable_) owesNotificationNotice_ = true;
    if (editor_.IsOpen()) {
        waitingForWindow_.push_back(due);
        return;
    }
    ShowInWindow(due);
}

// Nothing waits for the service: the check goes on, and the answer comes back later. The answer
// is dropped when this presenter is gone by then.
void ProgramPresenter::Notify(const DueDelivery& due) {
    const reminders::NotificationText text =
        reminders::ReminderNotificationText(due.date, due.reminder.kind, due.reminder.note, due.lateDue);
    const platform::DesktopNotification notification{
        "Qelmora",
        text.title,
        text.body,
        {{std::string(reminders::kViewReminderAction), std::string(reminders::kViewReminderCaption)},
         {std::string(reminders::kSnoozeReminderAction), std::string(reminders::kSnoozeReminderCaption)}},
        true};
    services_.notifier->Show(notification, [this, alive = std::weak_ptr<int>(lifetime_), due](
                                                   std::optional<platform::NotificationId> id) {
        if (!alive.expired()) NotificationShown(due, id);
    });
}

void ProgramPresenter::NotificationShown(const DueDelivery& due, std::optional<platform::NotificationId> id) {
    if (!id) {
        FallBackToWindow(due);
        return;
    }
    if (!ending_) notified_[*id] = {due.date, due.reminder};
}

// The reminder has come up in the window already; the choice stays, so the notifications come
// back with the service.
void ProgramPresenter::TellNotificationUnavailableOnce() {
    owesNotificationNotice_ = false;
    if (toldNotificationUnavailable_) return;
    toldNotificationUnavailable_ = true;
    // No check may run inside the message's loop.
    view_.StopTimer(ProgramTimer::PeriodicCheck);
    view_.Tell({Tone::Warning, std::string(kNotificationUnavailableCaption), std::string(kNotificationUnavailableMessage), {}});
    if (!ending_) view_.StartTimer(ProgramTimer::PeriodicCheck);
}

// 查看 (also a click on the notification itself) opens the editor on the reminder's date, 稍后提醒
// puts the reminder off; either way the user has answered it, and the notification goes.
void ProgramPresenter::NotificationAction(platform::NotificationId id, const std::string& actionKey) {
    const auto found = notified_.find(id);
    if (found == notified_.end() || ending_) return;
    const bool view = actionKey == reminders::kViewReminderAction;
    if (!view && actionKey != reminders::kSnoozeReminderAction) return;
    const NotifiedReminder notified = found->second;
    notified_.erase(found);
    services_.notifier->Close(id);
    if (view) {
        OpenEditorOn(notified.date);
    } else {
        scheduler_.Snooze(notified.date, notified.reminder);
    }
}

void ProgramPresenter::NotificationClosed(platform::NotificationId id) { notified_.erase(id); }

void ProgramPresenter::PeriodicCheck() {
    scheduler_.PeriodicCheck();
    if (ending_) return;
    RefreshMarksIfChanged();
    RefreshTray();
}

void ProgramPresenter::RefreshTray() {
    const LocalDateTime now = services_.clock();
    const bool festivals = menu_.Item(MenuCommand::TraditionalFestivals).checked;
    // The calendar keeps the schedules it has read, so asking on every check reads no file.
    const TrayShown shownNow{now.Date(), festivals, calendar_.HolidayNameOn(now.Date()), store_.Revision()};
    if (trayTipOf_ != shownNow) {
        trayTipOf_ = shownNow;
        // Today's reminders are counted only when the day or the store changed, not on every check.
        const reminders::DateReminderKeys keys = reminders::ReminderKeysOf(now.year, now.month, now.day);
        int count = 0;
        for (const std::string& key : {keys.solar, keys.lunar}) {
            if (!key.empty() && store_.ReadReminder(key) != reminders::kNoReminder) ++count;
        }
        view_.SetTrayTip(TrayTipText({now.Date(), festivals, shownNow.holiday, count}));
    }
    const int dayNumber = trayShowDate_ ? now.day : 0;
    if (dayNumber != trayDayNumber_) {
        trayDayNumber_ = dayNumber;
        view_.ShowTrayDayNumber(dayNumber);
    }
}

void ProgramPresenter::ChooseDelivery(ReminderDelivery delivery) {
    delivery_ = delivery;
    for (const MenuItem& item : menu_.SetReminderDelivery(delivery == ReminderDelivery::Notification)) {
        view_.UpdateMenuItem(item);
    }
    if (services_.writeDeliverySetting && !services_.writeDeliverySetting(delivery)) TellSettingNotSaved();
}

void ProgramPresenter::ToggleTrayShowDate() {
    trayShowDate_ = !trayShowDate_;
    view_.UpdateMenuItem(menu_.SetTrayShowDate(trayShowDate_));
    RefreshTray();
    if (services_.writeShowDateSetting && !services_.writeShowDateSetting(trayShowDate_)) TellSettingNotSaved();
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
    if (residency_ == Residency::Tray && view_.TellAtTray(*report)) return;
    view_.Tell(*report);
}

void ProgramPresenter::ToggleAutoStart() {
    if (!services_.toggleAutoStart) return;
    const std::string caption = services_.toggleAutoStart(menu_.Item(MenuCommand::AutoStart).caption, Teller());
    view_.UpdateMenuItem(menu_.SetAutoStartInForce(caption == kCancelAutoStartCaption));
}

void ProgramPresenter::ToggleTraditionalFestivals() {
    const bool on = !menu_.Item(MenuCommand::TraditionalFestivals).checked;
    view_.UpdateMenuItem(menu_.SetTraditionalFestivals(on));
    calendar_.SetTraditionalFestivals(on);
    RefreshTray();
    if (services_.writeFestivalsSetting && !services_.writeFestivalsSetting(on)) TellSettingNotSaved();
}

void ProgramPresenter::TellSettingNotSaved() {
    view_.Tell({Tone::Warning, std::string(kSettingsCaption), std::string(kSettingsNotSaved), services_.settingsPlace});
}

void ProgramPresenter::ToggleHolidayLayer() {
    const bool on = !menu_.Item(MenuCommand::HolidayLayer).checked;
    view_.UpdateMenuItem(menu_.SetHolidayLayer(on));
    calendar_.SetHolidayLayer(on);
    RefreshTray();
    if (services_.writeHolidaysSetting && !services_.writeHolidaysSetting(on)) TellSettingNotSaved();
}

// The current and the next year, fetched on a worker thread; the report comes back as one message
// and the grid reloads when a year was installed. One update at a time: the item is disabled
// meanwhile, and a press that still arrives is told so.
void ProgramPresenter::UpdateHolidays() {
    const std::string caption(kHolidayUpdateCaption);
    if (holidayUpdateRunning_) {
        view_.Tell({Tone::Information, caption, std::string(kHolidayUpdateRunning), ""});
        return;
    }
    const std::string source = services_.readHolidaySource ? services_.readHolidaySource()
                                                           : std::string(holidays::kDefaultHolidaySource);
    if (const std::optional<std::string> problem = holidays::SourceProblem(source)) {
        view_.Tell({Tone::Warning, caption, std::string(kHolidayUpdateBadSource) + source, *problem});
        return;
    }
    if (!services_.holidayFolders || !services_.holidayFolders->user || !services_.fetchHolidays) {
        view_.Tell({Tone::Warning, caption, std::string(kHolidayUpdateNoFolder), ""});
        return;
    }
    holidayUpdateRunning_ = true;
    view_.UpdateMenuItem(menu_.SetHolidayUpdateRunning(true));
    // The worker gets copies of everything it uses and hands its result over through the pointer.
    auto updates = std::make_shared<std::vector<holidays::YearUpdate>>();
    const std::vector<int> years = holidays::DefaultUpdateYears(services_.clock().year);
    view_.RunInBackground(
        [updates, years, source, fetch = services_.fetchHolidays, folder = *services_.holidayFolders->user] {
            *updates = holidays::UpdateHolidayYears(years, source, fetch, folder);
        },
        [this, updates] { HolidayUpdateDone(*updates); });
}

void ProgramPresenter::HolidayUpdateDone(const std::vector<holidays::YearUpdate>& updates) {
    holidayUpdateRunning_ = false;
    if (ending_) return;
    view_.UpdateMenuItem(menu_.SetHolidayUpdateRunning(false));
    const bool installed = std::any_of(updates.begin(), updates.end(), [](const holidays::YearUpdate& update) {
        return update.outcome == holidays::YearUpdateOutcome::Installed;
    });
    if (installed) calendar_.ReloadHolidays();
    view_.Tell({holidays::AnyUpdateFailed(updates) ? Tone::Warning : Tone::Information,
                std::string(kHolidayUpdateCaption), WithoutFinalLineFeed(holidays::UpdateReport(updates)), ""});
}

void ProgramPresenter::ShowMonthList() {
    // Before the calendar shows a month (year 0), today's.
    const ShownMonth& shown = calendar_.Shown();
    const bool calendarShown = shown.year != 0;
    const SolarDate& today = calendar_.Today();
    MonthList list(calendarShown ? shown.year : today.year, calendarShown ? shown.month : today.month,
                   [this] { return ReadReminders(); }, [this](const reminders::CalendarDate& date) { OpenEditorOn(date); });
    view_.RunMonthList(list);
}

// First what goes beside the reminders (the last choice, or the grid's layers), then the file.
void ProgramPresenter::Export() {
    const CalendarLayers proposed = exportLayers_.value_or(
        CalendarLayers{menu_.Item(MenuCommand::HolidayLayer).checked, menu_.Item(MenuCommand::TraditionalFestivals).checked,
                       false});
    const std::optional<CalendarLayers> layers = view_.ChooseExportLayers(proposed);
    if (!layers) return;
    exportLayers_ = *layers;
    const std::optional<std::string> chosen = view_.ChooseExportFile(ProposedExportPath(services_.homeFolder));
    if (!chosen || chosen->empty()) return;
    const LocalDateTime now = services_.clock();
    const reminders::UtcTimestamp made = services_.utcClock ? services_.utcClock() : UtcNow();
    view_.Tell(ExportReminders(store_, now.year, made, *chosen, ExportDayEvents(*layers, now.year)));
}

std::vector<reminders::IcsDayEvent> ProgramPresenter::ExportDayEvents(const CalendarLayers& layers, int fromYear) const {
    if (!layers.Any()) return {};
    holidays::HolidaySchedule schedule;
    if (layers.holidays && services_.holidayFolders) {
        schedule = holidays::LoadScheduleOfYears(*services_.holidayFolders, fromYear, reminders::kDefaultExportYears);
    }
    return CalendarLayerEvents(layers, schedule, fromYear, reminders::kDefaultExportYears);
}

TellShellMessage ProgramPresenter::Teller() {
    return [this](const ShellMessage& message) { view_.Tell(FromShellMessage(message)); };
}

}  // namespace qelmora::presenter
