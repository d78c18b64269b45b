#include "frontend-win32/balloon_notification.hpp"

#include <algorithm>
#include <iterator>

namespace qelmora::win32ui {
namespace {

constexpr wchar_t kEllipsis = L'\u2026';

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
                                        std::wstring_view text) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = trayOwner;
    data.uID = trayIconId;
    data.uFlags = NIF_INFO;
    data.dwInfoFlags = NIIF_INFO;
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

}  // namespace qelmora::win32ui
