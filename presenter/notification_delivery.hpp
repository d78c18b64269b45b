#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/desktop_notifications.hpp"
#include "presenter/notification_view.hpp"
#include "presenter/reminder_scheduler.hpp"

// Due reminders as desktop notifications (on Windows the tray icon's balloons). Showing never
// waits for the service: its answer comes back later. A notification keeps its day and reminder
// until it goes: 查看 (or a click on it) opens the editor on its day, 稍后提醒 puts it off ten
// minutes; either way it is closed. One that goes without either was missed, and is reported so.
// A reminder the service does not take comes up in the window instead, after an editor that is
// open, and the user is told why once, when nothing waits for the window any more.
namespace qelmora::presenter {

class NotificationDelivery {
public:
    struct Hooks {
        // The reminder in the editor, as the window delivery brings it; false when it could not be
        // (the program is ending).
        std::function<bool(const DueDelivery&)> showInWindow;
        std::function<bool()> editorOpen;
        std::function<bool()> ending;
        // 查看: the editor on the reminder's day, as a double-click opens it.
        std::function<void(const SolarDate&)> openEditorOn;
        // 稍后提醒.
        std::function<void(const SolarDate&, const reminders::ShownReminder&)> snooze;
        // A notification went without the user's answer.
        std::function<void(const reminders::ShownReminder&)> missed;
        // No check may run inside the notice's message loop: paused (true) before, resumed after.
        std::function<void(bool paused)> pauseChecks;
    };

    // With no notifier every reminder falls back to the window. The notifier's reports come here
    // while this presenter lives.
    NotificationDelivery(NotificationView& view, std::shared_ptr<platform::DesktopNotifier> notifier, Hooks hooks);
    ~NotificationDelivery();
    NotificationDelivery(const NotificationDelivery&) = delete;
    NotificationDelivery& operator=(const NotificationDelivery&) = delete;

    // Shows the reminder as a notification; true while the check may go on.
    bool Deliver(const DueDelivery& due);
    // An editor has closed: the next reminder that fell back to the window comes up, or, when none
    // waits, the user is told why they came up there.
    void AfterEditor();

    // What the notifier reports.
    void Action(platform::NotificationId id, const std::string& actionKey);
    void Closed(platform::NotificationId id);

private:
    void Shown(const DueDelivery& due, std::optional<platform::NotificationId> id);
    // A reminder the notifications could not take comes up in the window, after an open editor.
    void FallBackToWindow(const DueDelivery& due);
    void TellUnavailableOnce();
    [[nodiscard]] bool Ending() const { return hooks_.ending && hooks_.ending(); }

    NotificationView& view_;
    std::shared_ptr<platform::DesktopNotifier> notifier_;
    Hooks hooks_;
    bool toldUnavailable_ = false;
    // Why a reminder came up in the window instead is still to be told, once nothing waits for it.
    bool owesNotice_ = false;
    std::deque<DueDelivery> waitingForWindow_;
    // Gone with the presenter: a notifier's late answer then reaches nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    // The reminders of the notifications on screen, by the notifier's id.
    struct NotifiedReminder {
        SolarDate date;
        reminders::ShownReminder reminder;
    };
    std::map<platform::NotificationId, NotifiedReminder> notified_;
};

}  // namespace qelmora::presenter
