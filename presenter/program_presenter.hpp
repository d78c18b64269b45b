#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/dates.hpp"
#include "holidays/holiday_store.hpp"
#include "platform/desktop_notifications.hpp"
#include "presenter/calendar_presenter.hpp"
#include "presenter/choices_presenter.hpp"
#include "presenter/editor_presenter.hpp"
#include "presenter/export_presenter.hpp"
#include "presenter/holiday_update.hpp"
#include "presenter/main_window_view.hpp"
#include "presenter/notification_delivery.hpp"
#include "presenter/program_view.hpp"
#include "presenter/reminder_scheduler.hpp"
#include "presenter/tray_menu.hpp"
#include "presenter/tray_presenter.hpp"
#include "reminders/reminder_store.hpp"

// The program's life cycle behind its main window, for every front-end: the start-up, living in
// the tray (or in a window where the desktop has none), the close box that only hides, the timers
// of the reminder checks, the end of the program, and the reminder editor, which it opens for the
// calendar, the month's list, the checks and the notifications alike, pausing the periodic check
// meanwhile. It owns the reminder store and the presenters of the other jobs (the choices, the
// tray, the notifications, the holiday update, the export), hands each menu command to the one it
// belongs to, and after it has begun to end lets nothing run.
namespace qelmora::presenter {

// How the program stays reachable once its window is hidden.
enum class Residency {
    Tray,    // the tray icon and its menu; the window hides after start and on its close box
    Window,  // no tray on this desktop: the window stays shown and its close box minimises it
};

// What the program works with beyond its windows, grouped by the presenter that uses it. The
// program passes the real ones; tests pass files in a temporary folder and a clock they set.
struct ProgramServices {
    std::filesystem::path reminderFile;
    std::function<LocalDateTime()> clock;
    // Whether the desktop has a tray now (the tray watch asks).
    std::function<bool()> trayAvailable;
    ChoiceServices choices;
    // The desktop's notifications for the notification delivery; none: reminders come up in the
    // window, as when no notification service answers.
    std::shared_ptr<platform::DesktopNotifier> notifier;
    HolidayUpdateServices holidayUpdate;
    ExportServices exporting;
    // The shipped and the user's schedules, for the update and the export's holidays.
    std::optional<holidays::HolidayFolders> holidayFolders;
};

// The views a front-end gives the program: its main window is usually all but the editor.
struct ProgramViews {
    ProgramView& program;
    MenuView& menu;
    TrayView& tray;
    ChoicesView& choices;
    NotificationView& notifications;
    HolidayUpdateView& holidayUpdate;
    ExportView& exporting;
    EditorView& editor;
};

// The views of a main window that is all of them but the editor's.
[[nodiscard]] inline ProgramViews ViewsOf(MainWindowView& window, EditorView& editor) {
    return {window, window, window, window, window, window, window, editor};
}

class ProgramPresenter {
public:
    // Gives the calendar its hooks: the program's clock, a day's editor, Escape and the reminders
    // of its marks. The calendar outlives the program presenter.
    ProgramPresenter(ProgramViews views, Residency residency, ProgramServices services, CalendarPresenter& calendar);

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
    [[nodiscard]] const ProgramChoices& Choices() const { return choices_.Current(); }
    [[nodiscard]] ReminderDelivery CurrentDelivery() const { return Choices().delivery; }
    [[nodiscard]] bool HolidayUpdateRunning() const { return holidayUpdate_.Running(); }
    [[nodiscard]] const TrayPresenter& Tray() const { return tray_; }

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

private:
    void ReportUnreadableStore();
    void ShowMonthList();
    void Quit();
    void ResumeAfterEditor();
    void RefreshMarksIfChanged();
    bool ShowInWindow(const DueDelivery& due);
    [[nodiscard]] NotificationDelivery::Hooks NotificationHooks();

    ProgramView& view_;
    MenuView& menuView_;
    TrayView& trayView_;
    Residency residency_;
    ProgramServices services_;
    CalendarPresenter& calendar_;
    reminders::ReminderStore store_;
    EditorPresenter editor_;
    ReminderScheduler scheduler_;
    TrayMenu menu_;
    TrayPresenter tray_;
    ChoicesPresenter choices_;
    NotificationDelivery notifications_;
    HolidayUpdatePresenter holidayUpdate_;
    ExportPresenter export_;
    bool ending_ = false;
    // The store's revision the grid's reminder marks were last drawn from.
    std::uint64_t marksRevision_ = 0;
};

}  // namespace qelmora::presenter
