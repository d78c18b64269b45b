#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <optional>

#include "platform/desktop_notifications.hpp"

// Reminders as balloons at the program's tray icon, for the program's presenter. A balloon has no
// buttons: a click on it stands for 查看, and there is no 稍后提醒. A new balloon takes the place
// of the one shown, which then counts as closed.
namespace qelmora::win32ui {

class BalloonNotifier final : public platform::DesktopNotifier {
public:
    BalloonNotifier();

    // The window whose tray icon shows the balloons; none yet: Show refuses.
    void AttachTo(HWND trayOwner) { owner_ = trayOwner; }

    void Show(const platform::DesktopNotification& notification, platform::ShownCallback shown) override;
    void Close(platform::NotificationId id) override;

    // The tray icon's owner received NIN_BALLOONUSERCLICK.
    void Clicked();
    // The tray icon's owner received NIN_BALLOONTIMEOUT: the balloon went unclicked.
    void Gone();

    // Hands the balloon to the taskbar; tests wrap it to read what the program asks for.
    std::function<bool(NOTIFYICONDATAW&)> send;

private:
    [[nodiscard]] std::optional<platform::NotificationId> ShowBalloon(const platform::DesktopNotification& notification);

    HWND owner_ = nullptr;
    platform::NotificationId lastId_ = 0;
    bool shown_ = false;
};

}  // namespace qelmora::win32ui
