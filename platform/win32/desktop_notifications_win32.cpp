#include "platform/win32/desktop_notifications_win32.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/win32/wide_text.hpp"

namespace qelmora::platform::win32 {
namespace {

constexpr wchar_t kEllipsis = L'\u2026';
// A click on the balloon is the notification's default action, as a click on a notification itself
// is under the desktop notifications standard.
constexpr char kClickAction[] = "default";

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

void CopyCutText(std::wstring_view text, wchar_t* field, std::size_t capacity) {
    if (capacity == 0) return;
    const std::size_t room = capacity - 1;
    std::size_t kept = text.size();
    bool cut = false;
    if (text.size() > room) {
        cut = true;
        kept = room == 0 ? 0 : room - 1;  // one place for the ellipsis
        if (kept > 0 && IsHighSurrogate(text[kept - 1])) --kept;
    }
    std::copy_n(text.data(), kept, field);
    std::size_t end = kept;
    if (cut && room > 0) field[end++] = kEllipsis;
    field[end] = L'\0';
}

NOTIFYICONDATAW BalloonNotificationData(HWND trayOwner, UINT trayIconId, std::wstring_view title,
                                        std::wstring_view text, DWORD infoFlags) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = trayOwner;
    data.uID = trayIconId;
    data.uFlags = NIF_INFO;
    data.dwInfoFlags = infoFlags;
    CopyCutText(title, data.szInfoTitle, std::size(data.szInfoTitle));
    CopyCutText(text, data.szInfo, std::size(data.szInfo));
    return data;
}

bool ShowBalloonNotification(HWND trayOwner, UINT trayIconId, std::wstring_view title, std::wstring_view text) {
    NOTIFYICONDATAW data = BalloonNotificationData(trayOwner, trayIconId, title, text);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool IsBalloonClick(LPARAM trayMessageLParam) { return LOWORD(trayMessageLParam) == NIN_BALLOONUSERCLICK; }

bool IsBalloonGone(LPARAM trayMessageLParam) { return LOWORD(trayMessageLParam) == NIN_BALLOONTIMEOUT; }

BalloonNotifier::BalloonNotifier()
    : send([](NOTIFYICONDATAW& data) { return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE; }) {}

// The taskbar answers at once, so the answer is given before Show returns.
void BalloonNotifier::Show(const DesktopNotification& notification, ShownCallback shown) {
    const std::optional<NotificationId> id = ShowBalloon(notification);
    if (shown) shown(id);
}

std::optional<NotificationId> BalloonNotifier::ShowBalloon(const DesktopNotification& notification) {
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
void BalloonNotifier::Close(NotificationId id) {
    if (shown_ && id == lastId_) shown_ = false;
}

void BalloonNotifier::Clicked() {
    if (!shown_) return;
    shown_ = false;
    if (onAction) onAction(lastId_, kClickAction);
    // A clicked balloon is gone.
    if (onClosed) onClosed(lastId_);
}

void BalloonNotifier::Gone() {
    if (!shown_) return;
    shown_ = false;
    if (onClosed) onClosed(lastId_);
}

}  // namespace qelmora::platform::win32
