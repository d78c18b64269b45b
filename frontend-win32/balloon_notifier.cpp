#include "frontend-win32/balloon_notifier.hpp"

#include "frontend-win32/balloon_notification.hpp"
#include "frontend-win32/wide.hpp"
#include "reminders/reminder_notification.hpp"

namespace qelmora::win32ui {

BalloonNotifier::BalloonNotifier()
    : send([](NOTIFYICONDATAW& data) { return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE; }) {}

// The taskbar answers at once, so the answer is given before Show returns.
void BalloonNotifier::Show(const platform::DesktopNotification& notification, platform::ShownCallback shown) {
    const std::optional<platform::NotificationId> id = ShowBalloon(notification);
    if (shown) shown(id);
}

std::optional<platform::NotificationId> BalloonNotifier::ShowBalloon(const platform::DesktopNotification& notification) {
    if (owner_ == nullptr) return std::nullopt;
    NOTIFYICONDATAW data =
        BalloonNotificationData(owner_, kProgramTrayIconId, Wide(notification.title), Wide(notification.body));
    if (!send || !send(data)) return std::nullopt;
    if (shown_ && onClosed) onClosed(lastId_);
    ++lastId_;
    shown_ = true;
    return lastId_;
}

// A balloon the user answered has gone with the click; only the record is dropped.
void BalloonNotifier::Close(platform::NotificationId id) {
    if (shown_ && id == lastId_) shown_ = false;
}

void BalloonNotifier::Clicked() {
    if (!shown_) return;
    shown_ = false;
    if (onAction) onAction(lastId_, std::string(reminders::kViewReminderAction));
    // A clicked balloon is gone.
    if (onClosed) onClosed(lastId_);
}

void BalloonNotifier::Gone() {
    if (!shown_) return;
    shown_ = false;
    if (onClosed) onClosed(lastId_);
}

}  // namespace qelmora::win32ui
