#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/dates.hpp"
#include "calendarview/calendar_layer_events.hpp"
#include "holidays/holiday_store.hpp"
#include "holidays/holiday_update.hpp"
#include "presenter/calendar_presenter.hpp"
#include "platform/desktop_notifications.hpp"
#include "presenter/editor_presenter.hpp"
#include "presenter/program_view.hpp"
#include "presenter/reminder_scheduler.hpp"
#include "presenter/tray_menu.hpp"
#include "reminders/ics_export.hpp"
#include "reminders/reminder_store.hpp"
#include "shell/autostart_rules.hpp"
#include "shell/user_choices.hpp"

// The program's behaviour behind its main window, for every front-end: the start-up, living in
// the tray (or in a window where the desktop has none), the close box that only hides, the timers
// of the reminder checks, the menu's commands and the reminder editor, which it opens for the
// calendar, the month's list and the checks alike. It owns the reminder store; the dialogs get
// what they need through it. The periodic check is paused while an editor is open, and nothing
// runs after the program has begun to end.
namespace qelmora::presenter {

// How the program stays reachable once its window is hidden.
enum class Residency {
    Tray,    // the tray icon and its menu; the window hides after start and on its close box
    Window,  // no tray on this desktop: the window stays shown and its close box minimises it
};

// What the program works with beyond its windows. The program passes the real ones; tests pass
// files in a temporary folder and a clock they set.
struct ProgramServices {
    std::filesystem::path reminderFile;
    std::function<LocalDateTime()> clock;
    // Start at login (the shell's rules, with what a platform adds to them).
    std::function<void(const TellShellMessage&)> registerAutoStart;
    std::function<std::string(const std::string& caption, const TellShellMessage&)> toggleAutoStart;
    std::function<bool()> autoStartInForce;
    // The festival layer's kept choice; unset: none kept, the layer starts on.
    std::function<bool()> readFestivalsSetting;
    std::function<bool(bool on)> writeFestivalsSetting;
    std::string settingsPlace;  // named when the choice cannot be kept
    // Where the export's save dialog starts.
    std::filesystem::path homeFolder;
    // Whether the desktop has a tray now (the tray watch asks).
    std::function<bool()> trayAvailable;
    // UTC now for the export; unset: the system clock.
    std::function<reminders::UtcTimestamp()> utcClock;

    // How due reminders come up and whether the tray icon shows the day number; unset: the
    // defaults (the window, the program's icon), nothing kept.
    std::function<ReminderDelivery()> readDeliverySetting;
    std::function<bool(ReminderDelivery)> writeDeliverySetting;
    std::function<bool()> readShowDateSetting;
    std::function<bool(bool on)> writeShowDateSetting;
    // The desktop's notifications for the notification delivery; none: reminders come up in the
    // window, as when no notification service answers.
    std::shared_ptr<platform::DesktopNotifier> notifier;

    // The holiday layer's kept choice (beside the festivals'); unset: none kept, the layer starts on.
    std::function<bool()> readHolidaysSetting;
    std::function<bool(bool on)> writeHolidaysSetting;
    // The update: the source URL kept in the settings ({year} for the year) and how a URL is
    // fetched; it installs into the user's folder of holidayFolders (none: it cannot run).
    std::function<std::string()> readHolidaySource;
    holidays::ScheduleFetcher fetchHolidays;
    // Ends every fetch under way at once (the program is ending): an update still waiting on its
    // server must not keep the ending program alive.
    std::function<void()> abandonFetches;
    // The shipped and the user's schedules, for the update and the export's holidays.
    std::optional<holidays::HolidayFolders> holidayFolders;
};

class ProgramPresenter {
public:
    // Gives the calendar its hooks: the program's clock, a day's editor, Escape and the reminders
    // of its marks. The calendar outlives the program presenter.
    ProgramPresenter(ProgramView& view, EditorView& editorView, Residency residency, ProgramServices services,
                     CalendarPresenter& calendar);

    // Builds the view's menu; the front-end calls it once its menu can be built.
    void Attach();

    // Set to 1, the next close request really closes the window and ends the program; at 0 a
    // close request hides the window.
    int ExitRequested = 0;
    // Set by the first show: the start-up work runs once.
    int StartupDone = 0;

    // The system ends the session: the next close request really closes.
    void AllowNextClose() { ExitRequested = 1; }
    // Whether the first show's start-up work has run.
    [[nodiscard]] bool StartedUp() const { return StartupDone == 1; }

    [[nodiscard]] Residency CurrentResidency() const { return residency_; }
    [[nodiscard]] bool Ending() const { return ending_; }
    [[nodiscard]] const TrayMenu& Menu() const { return menu_; }
    [[nodiscard]] const reminders::ReminderStore& Store() const { return store_; }
    [[nodiscard]] EditorPresenter& Editor() { return editor_; }
    [[nodiscard]] bool HolidayUpdateRunning() const { return holidayUpdateRunning_; }

    // Events of the main window.
    void FormShow();
    enum class CloseAnswer { Refuse, Allow };
    // A close request (the close box, Escape in the calendar, a close asked for by the program).
    // Allowed, the program is ending: an open editor is closed first.
    CloseAnswer CloseRequested();
    void TimerFired(ProgramTimer timer);
    void MenuChosen(MenuCommand command);
    // A tray has come: the icon shows and the window goes to it, as after a start with a tray.
    void TrayArrived();
    // The desktop session ends, or the system asks the program to end: close without asking.
    void EndSession();

    // For the calendar: the reminders for its marks, a day's editor and Escape.
    [[nodiscard]] std::vector<reminders::StoredReminder> ReadReminders() const;
    void OpenEditorOn(const SolarDate& day);
    void OpenEditorOnKeys(const reminders::DateReminderKeys& keys);
    void RequestHide();

    // The checks, as the timers run them.
    void PeriodicCheck();
    void StartUpCheck();
    // Pauses the periodic check and shows the editor with a due reminder; false when the editor
    // is open already or the program is ending.
    bool ShowDueReminder(const reminders::DateReminderKeys& today, const reminders::ShownReminder& reminder,
                         const std::string& lateMark = {});
    // A reminder a check brings up, in the window or as a desktop notification as the user chose.
    bool Deliver(const DueDelivery& due);
    // What the notifier reports of a reminder's notification: 查看 (or a click on it) opens the
    // editor on its date, 稍后提醒 brings it up again ten minutes later; either closes it.
    void NotificationAction(platform::NotificationId id, const std::string& actionKey);
    void NotificationClosed(platform::NotificationId id);
    [[nodiscard]] ReminderDelivery CurrentDelivery() const { return delivery_; }

private:
    void ReportUnreadableStore();
    void ToggleAutoStart();
    void ToggleTraditionalFestivals();
    void ToggleHolidayLayer();
    void UpdateHolidays();
    void HolidayUpdateDone(const std::vector<holidays::YearUpdate>& updates);
    void TellSettingNotSaved();
    void ShowMonthList();
    void Export();
    void Quit();
    void ResumeAfterEditor();
    void RefreshMarksIfChanged();
    bool ShowInWindow(const DueDelivery& due);
    void Notify(const DueDelivery& due);
    void NotificationShown(const DueDelivery& due, std::optional<platform::NotificationId> id);
    // A reminder the notifications could not take comes up in the window, after an open editor.
    void FallBackToWindow(const DueDelivery& due);
    void TellNotificationUnavailableOnce();
    void ChooseDelivery(ReminderDelivery delivery);
    void ToggleTrayShowDate();
    // The tray's tip and day number for today, redrawn only when the day, the festival layer,
    // today's holiday or the store changed.
    void RefreshTray();
    [[nodiscard]] TellShellMessage Teller();
    [[nodiscard]] std::vector<reminders::IcsDayEvent> ExportDayEvents(const CalendarLayers& layers, int fromYear) const;

    ProgramView& view_;
    Residency residency_;
    ProgramServices services_;
    CalendarPresenter& calendar_;
    reminders::ReminderStore store_;
    EditorPresenter editor_;
    ReminderScheduler scheduler_;
    TrayMenu menu_;
    bool ending_ = false;
    bool holidayUpdateRunning_ = false;
    // The export's last choice of calendar layers; until the first, the grid's layers.
    std::optional<CalendarLayers> exportLayers_;
    // The store's revision the grid's reminder marks were last drawn from.
    std::uint64_t marksRevision_ = 0;

    ReminderDelivery delivery_ = kDefaultReminderDelivery;
    bool trayShowDate_ = kDefaultTrayShowDate;
    bool toldNotificationUnavailable_ = false;
    // Why a reminder came up in the window instead is still to be told, once nothing waits for it.
    bool owesNotificationNotice_ = false;
    std::deque<DueDelivery> waitingForWindow_;
    // Gone with the presenter: a notifier's late answer then reaches nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    // The reminders of the notifications on screen, by the notifier's id.
    struct NotifiedReminder {
        SolarDate date;
        reminders::ShownReminder reminder;
    };
    std::map<platform::NotificationId, NotifiedReminder> notified_;
    // What the tray shows now, so that it is redrawn only on a change.
    struct TrayShown {
        SolarDate day;
        bool festivals = true;
        std::string holiday;
        std::uint64_t revision = 0;
        friend bool operator==(const TrayShown&, const TrayShown&) = default;
    };
    std::optional<TrayShown> trayTipOf_;
    int trayDayNumber_ = -1;
};

// A message of the shell's rules as the presenters tell it.
[[nodiscard]] UserMessage FromShellMessage(const ShellMessage& message);

}  // namespace qelmora::presenter
