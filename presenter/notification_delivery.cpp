#include "presenter/notification_delivery.hpp"

#include <string>
#include <utility>

#include "reminders/reminder_notification.hpp"
#include "shell/user_choices.hpp"

namespace qelmora::presenter {

NotificationDelivery::NotificationDelivery(NotificationView& view, std::shared_ptr<platform::DesktopNotifier> notifier,
                                           Hooks hooks)
    : view_(view), notifier_(std::move(notifier)), hooks_(std::move(hooks)) {
    if (!notifier_) return;
    notifier_->onAction = [this](platform::NotificationId id, const std::string& key) { Action(id, key); };
    notifier_->onClosed = [this](platform::NotificationId id) { Closed(id); };
}

NotificationDelivery::~NotificationDelivery() {
    if (!notifier_) return;
    notifier_->onAction = nullptr;
    notifier_->onClosed = nullptr;
}

// Nothing waits for the service: the check goes on, and the answer comes back later. The answer
// is dropped when this presenter is gone by then.
bool NotificationDelivery::Deliver(const DueDelivery& due) {
    if (!notifier_) {
        FallBackToWindow(due);
        return !Ending();
    }
    const reminders::NotificationText text =
        reminders::ReminderNotificationText(due.date, due.reminder.kind, due.reminder.note, due.lateDue);
    const platform::DesktopNotification notification{
        "Qelmora",
        text.title,
        text.body,
        {{std::string(reminders::kViewReminderAction), std::string(reminders::kViewReminderCaption)},
         {std::string(reminders::kSnoozeReminderAction), std::string(reminders::kSnoozeReminderCaption)}},
        true};
    notifier_->Show(notification, [this, alive = std::weak_ptr<int>(lifetime_), due](
                                      std::optional<platform::NotificationId> id) {
        if (!alive.expired()) Shown(due, id);
    });
    return true;
}

void NotificationDelivery::Shown(const DueDelivery& due, std::optional<platform::NotificationId> id) {
    if (!id) {
        FallBackToWindow(due);
        return;
    }
    if (!Ending()) notified_[*id] = {due.date, due.reminder};
}

void NotificationDelivery::FallBackToWindow(const DueDelivery& due) {
    if (Ending()) return;
    if (!toldUnavailable_) owesNotice_ = true;
    if (hooks_.editorOpen && hooks_.editorOpen()) {
        waitingForWindow_.push_back(due);
        return;
    }
    hooks_.showInWindow(due);
}

// A reminder that could not go out as a notification while the editor was open comes up next;
// only once nothing waits for the window is the user told why, so the message never stands before
// a reminder.
void NotificationDelivery::AfterEditor() {
    if (!waitingForWindow_.empty()) {
        const DueDelivery next = waitingForWindow_.front();
        waitingForWindow_.pop_front();
        hooks_.showInWindow(next);
        return;
    }
    if (owesNotice_) TellUnavailableOnce();
}

// The reminder has come up in the window already; the choice stays, so the notifications come
// back with the service.
void NotificationDelivery::TellUnavailableOnce() {
    owesNotice_ = false;
    if (toldUnavailable_) return;
    toldUnavailable_ = true;
    if (hooks_.pauseChecks) hooks_.pauseChecks(true);
    view_.Tell({Tone::Warning, std::string(kNotificationUnavailableCaption), std::string(kNotificationUnavailableMessage), {}});
    if (!Ending() && hooks_.pauseChecks) hooks_.pauseChecks(false);
}

// 查看 (also a click on the notification itself) opens the editor on the reminder's date, 稍后提醒
// puts the reminder off; either way the user has answered it, and the notification goes.
void NotificationDelivery::Action(platform::NotificationId id, const std::string& actionKey) {
    const auto found = notified_.find(id);
    if (found == notified_.end() || Ending()) return;
    const bool view = actionKey == reminders::kViewReminderAction;
    if (!view && actionKey != reminders::kSnoozeReminderAction) return;
    const NotifiedReminder notified = found->second;
    notified_.erase(found);
    notifier_->Close(id);
    if (view) {
        hooks_.openEditorOn(notified.date);
    } else {
        hooks_.snooze(notified.date, notified.reminder);
    }
}

// A notification still unanswered when it goes (it expired, was dismissed or a newer balloon took
// its place) was missed: the user is left a trace of it.
void NotificationDelivery::Closed(platform::NotificationId id) {
    const auto found = notified_.find(id);
    if (found == notified_.end()) return;
    const reminders::ShownReminder reminder = found->second.reminder;
    notified_.erase(found);
    if (!Ending() && hooks_.missed) hooks_.missed(reminder);
}

}  // namespace qelmora::presenter
