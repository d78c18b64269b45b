#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <optional>
#include <string_view>

#include "platform/desktop_notifications.hpp"

// Desktop notifications on Windows: balloons at the program's tray icon (toasts on current
// Windows). A balloon belongs to the tray icon: it is shown by modifying that icon, and a click on
// it comes back to the icon's owner window as the icon's callback message with
// NIN_BALLOONUSERCLICK, which the owner hands to the notifier.
namespace qelmora::platform::win32 {

// The id the program's tray icon is added with.
inline constexpr UINT kProgramTrayIconId = 1;

// The balloon's title and text, cut to what the taskbar takes (63 and 255 characters): a cut text
// ends in "…" and never splits a character made of two UTF-16 units. infoFlags: the balloon's
// icon (NIIF_INFO for a reminder, NIIF_WARNING for a warning).
[[nodiscard]] NOTIFYICONDATAW BalloonNotificationData(HWND trayOwner, UINT trayIconId, std::wstring_view title,
                                                      std::wstring_view text, DWORD infoFlags = NIIF_INFO);

// Shows the balloon at the owner's tray icon; false when the taskbar refuses it (no such icon, no
// taskbar).
bool ShowBalloonNotification(HWND trayOwner, UINT trayIconId, std::wstring_view title, std::wstring_view text);

// Whether a tray callback message (its lParam) is the user's click on the balloon.
[[nodiscard]] bool IsBalloonClick(LPARAM trayMessageLParam);
// The balloon went without a click: it timed out or the user closed it (NIN_BALLOONTIMEOUT).
[[nodiscard]] bool IsBalloonGone(LPARAM trayMessageLParam);

// Copies text into a fixed field of `capacity` characters with its terminating zero, as described
// above; the field's end is always the terminating zero.
void CopyCutText(std::wstring_view text, wchar_t* field, std::size_t capacity);

// Reminders as balloons at the program's tray icon. A balloon has no buttons: a click on it stands
// for 查看, and there is no 稍后提醒. A new balloon takes the place of the one shown, which then
// counts as closed.
class BalloonNotifier final : public DesktopNotifier {
public:
    BalloonNotifier();

    // The window whose tray icon shows the balloons; none yet: Show refuses.
    void AttachTo(HWND trayOwner) { owner_ = trayOwner; }

    void Show(const DesktopNotification& notification, ShownCallback shown) override;
    void Close(NotificationId id) override;

    // The tray icon's owner received NIN_BALLOONUSERCLICK.
    void Clicked();
    // The tray icon's owner received NIN_BALLOONTIMEOUT: the balloon went unclicked.
    void Gone();

    // Hands the balloon to the taskbar; tests wrap it to read what the program asks for.
    std::function<bool(NOTIFYICONDATAW&)> send;

private:
    [[nodiscard]] std::optional<NotificationId> ShowBalloon(const DesktopNotification& notification);

    HWND owner_ = nullptr;
    NotificationId lastId_ = 0;
    bool shown_ = false;
};

}  // namespace qelmora::platform::win32
