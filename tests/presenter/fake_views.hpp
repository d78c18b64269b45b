#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop_notifications.hpp"
#include "presenter/calendar_view.hpp"
#include "presenter/editor_view.hpp"
#include "presenter/program_presenter.hpp"
#include "presenter/main_window_view.hpp"

// Views that record what the presenters ask of them, for tests without any window. A modal run
// calls whileOpen, the test's stand-in for the user, and fails the test if the dialog was not
// ended by the presenter.
namespace qelmora::presenter::testing {

class FakeEditorView : public EditorView {
public:
    reminders::DateReminderKeys keys;
    bool lunarKindChoosable = true;
    reminders::ShownReminder shown;
    std::string lateMark;
    reminders::EditorEntries entries;
    std::vector<UserMessage> told;
    bool open = false;
    bool loadTimerRunning = false;
    int modalRuns = 0;
    int endedWhileClosed = 0;
    std::function<void()> whileOpen;

    void ShowDateKeys(const reminders::DateReminderKeys& dateKeys, bool choosable) override {
        keys = dateKeys;
        lunarKindChoosable = choosable;
    }
    void ShowLateMark(const std::string& mark) override { lateMark = mark; }
    void ShowReminder(const reminders::ShownReminder& reminder) override {
        shown = reminder;
        // The controls hold what is shown, as the real dialogs' do.
        entries = {reminder.kind, reminder.hour, reminder.note};
    }
    [[nodiscard]] reminders::EditorEntries Entries() const override { return entries; }
    void ClearNote() override {
        entries.note.clear();
        shown.note.clear();
    }
    void Tell(const UserMessage& message) override { told.push_back(message); }
    void RunModal() override {
        open = true;
        ++modalRuns;
        if (whileOpen) whileOpen();
        ended = !open;
        open = false;
    }
    void EndModal() override {
        if (!open) ++endedWhileClosed;
        open = false;
    }
    void StartLoadTimer() override { loadTimerRunning = true; }
    void StopLoadTimer() override { loadTimerRunning = false; }

    // Whether the last modal run was ended by the presenter.
    bool ended = false;
};

// The main window with everything it shows for the program: its life cycle, the menu, the tray, the
// choices, the notifications' notice, the holiday update and the export.
class FakeProgramView : public MainWindowView {
public:
    std::map<ProgramTimer, bool> timers;
    int calendarBuilds = 0;
    bool visible = true;
    bool minimised = false;
    int closeRequests = 0;
    bool ended = false;
    bool trayIcon = false;
    bool trayShowsMessages = true;
    std::vector<MenuItem> menu;
    std::string hiddenButtonCaption;
    std::vector<std::string> trayTips;
    std::vector<int> trayDayNumbers;
    std::vector<TrayPicture> trayPictures;
    std::vector<UserMessage> told;
    std::vector<UserMessage> toldAtTray;
    int aboutBoxRuns = 0;
    std::function<void()> whileAboutBoxOpen;
    std::function<void(MonthList&)> whileMonthListOpen;
    // What building the calendar does in a real window: starts the calendar.
    std::function<void()> buildCalendar;
    std::optional<std::string> exportChoice;
    // The export's choice of layers (none: cancelled) and what was proposed.
    std::optional<CalendarLayers> exportLayers = CalendarLayers{};
    std::vector<CalendarLayers> proposedExportLayers;
    std::string proposedExportPath;
    // Work handed to the background, run by the test with RunBackgroundWork.
    struct BackgroundJob {
        std::function<void()> work;
        std::function<void()> done;
    };
    std::vector<BackgroundJob> background;
    // What a close request does in a real window: asks the presenter.
    std::function<void()> closeMainWindow;

    [[nodiscard]] bool Running(ProgramTimer timer) const {
        const auto found = timers.find(timer);
        return found != timers.end() && found->second;
    }
    [[nodiscard]] const MenuItem& Item(MenuCommand command) const {
        for (const MenuItem& item : menu) {
            if (item.command == command) return item;
        }
        static const MenuItem none;
        return none;
    }

    void StartTimer(ProgramTimer timer) override { timers[timer] = true; }
    void StopTimer(ProgramTimer timer) override { timers[timer] = false; }
    void BuildCalendar() override {
        ++calendarBuilds;
        if (buildCalendar) buildCalendar();
    }
    void ShowMainWindow() override {
        visible = true;
        minimised = false;
    }
    void HideMainWindow() override { visible = false; }
    void MinimiseMainWindow() override { minimised = true; }
    [[nodiscard]] bool MainWindowVisible() const override { return visible; }
    void CloseMainWindow() override {
        ++closeRequests;
        if (closeMainWindow) closeMainWindow();
    }
    void EndProgram() override { ended = true; }
    void ShowTrayIcon() override { trayIcon = true; }
    void SetTrayTip(const std::string& tip) override { trayTips.push_back(tip); }
    void ShowTrayPicture(const TrayPicture& picture) override {
        if (trayPictures.empty() || trayPictures.back().day != picture.day) trayDayNumbers.push_back(picture.day);
        trayPictures.push_back(picture);
    }
    void BuildMenu(const std::vector<MenuItem>& items) override { menu = items; }
    void UpdateMenuItem(const MenuItem& item) override {
        for (MenuItem& shown : menu) {
            if (shown.command == item.command) shown = item;
        }
    }
    void SetHiddenButtonCaption(const std::string& caption) override { hiddenButtonCaption = caption; }
    void Tell(const UserMessage& message) override { told.push_back(message); }
    bool TellAtTray(const UserMessage& message) override {
        if (!trayIcon || !trayShowsMessages) return false;
        toldAtTray.push_back(message);
        return true;
    }
    void RunAboutBox() override {
        ++aboutBoxRuns;
        if (whileAboutBoxOpen) whileAboutBoxOpen();
    }
    void RunMonthList(MonthList& list) override {
        list.Reload();
        if (whileMonthListOpen) whileMonthListOpen(list);
    }
    [[nodiscard]] std::optional<std::string> ChooseExportFile(const std::string& proposedPath) override {
        proposedExportPath = proposedPath;
        return exportChoice;
    }
    [[nodiscard]] std::optional<CalendarLayers> ChooseExportLayers(const CalendarLayers& proposed) override {
        proposedExportLayers.push_back(proposed);
        return exportLayers;
    }
    void RunInBackground(std::function<void()> work, std::function<void()> done) override {
        background.push_back({std::move(work), std::move(done)});
    }
    // Runs the oldest job's work, then its done, as a worker and the window's thread would.
    void RunBackgroundWork() {
        BackgroundJob job = std::move(background.front());
        background.erase(background.begin());
        job.work();
        job.done();
    }
};

// The calendar window as the program sees it: it records the month views it was handed, each a
// redraw of the grid with its reminder marks.
class FakeCalendarView : public CalendarView {
public:
    int monthRenders = 0;
    MonthView lastMonth;

    void ShowYearAndMonth(const std::string&, const std::string&) override {}
    void RenderMonthView(const MonthView& view) override {
        ++monthRenders;
        lastMonth = view;
    }
    void RenderDayDetail(const DayDetail&) override {}
    void HighlightDayCell(int) override {}
    void SetClockTexts(const ClockTexts&) override {}
    void ShowMessage(const UserMessage&) override {}
    void StartClockTimer(int) override {}
};

// A notification service that keeps what it showed and what was closed; unavailable, it refuses
// as a session without a service does. Answering later, it keeps each answer until the test gives
// it (Answer), as a slow service or the notifier's bound would.
class FakeNotifier : public platform::DesktopNotifier {
public:
    struct Shown {
        platform::NotificationId id;
        platform::DesktopNotification notification;
    };
    bool available = true;
    bool answersLater = false;
    std::vector<Shown> shown;
    std::vector<platform::NotificationId> closed;
    struct Unanswered {
        platform::DesktopNotification notification;
        platform::ShownCallback answer;
    };
    std::vector<Unanswered> unanswered;

    void Show(const platform::DesktopNotification& notification, platform::ShownCallback answer) override {
        if (answersLater) {
            unanswered.push_back({notification, std::move(answer)});
            return;
        }
        Give(notification, answer, available);
    }
    void Close(platform::NotificationId id) override { closed.push_back(id); }

    // Answers the oldest Show still waiting: shown, or not (refused, or the bound has passed).
    void Answer(bool showsIt) {
        Unanswered oldest = std::move(unanswered.front());
        unanswered.erase(unanswered.begin());
        Give(oldest.notification, oldest.answer, showsIt);
    }

private:
    void Give(const platform::DesktopNotification& notification, const platform::ShownCallback& answer, bool showsIt) {
        if (!showsIt) {
            answer(std::nullopt);
            return;
        }
        const platform::NotificationId id = nextId_++;
        shown.push_back({id, notification});
        answer(id);
    }

    platform::NotificationId nextId_ = 7;
};

}  // namespace qelmora::presenter::testing
