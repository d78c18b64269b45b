#include "frontend-win32/balloon_notifier.hpp"

#include "frontend-win32/balloon_notification.hpp"
#include "frontend-win32/wide.hpp"

namespace qelmora::win32ui {

BalloonNotifier::BalloonNotifier()
    : send([](NOTIFYICONDATAW& data) { return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE; }) {}

bool BalloonNotifier::IsAvailable() { return owner_ != nullptr && FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr; }

std::optional<platform::NotificationId> BalloonNotifier::Show(const platform::DesktopNotification& notification) {
    if (owner_ == nullptr) return std::nullopt;
    NOTIFYICONDATAW data =
        BalloonNotificationData(owner_, kProgramTrayIconId, Wide(notification.title), Wide(notification.body));
    if (!send || !send(data)) return std::nullopt;
    if (shown_ && onClosed) onClosed(lastId_);
    ++lastId_;
    shown_ = true;
    return lastId_;
}

void BalloonNotifier::Clicked() {
    if (!shown_) return;
    shown_ = false;
    if (onAction) onAction(lastId_, "view");
    // A clicked balloon is gone.
    if (onClosed) onClosed(lastId_);
}

}  // namespace qelmora::win32ui
