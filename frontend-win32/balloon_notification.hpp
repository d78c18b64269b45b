#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>

// A due reminder as the tray icon's balloon notification (a toast on current Windows). The balloon
// belongs to the program's tray icon: it is shown by modifying that icon, and a click on it comes
// back to the icon's owner window as the icon's callback message with NIN_BALLOONUSERCLICK.
namespace qelmora::win32ui {

// The id the program's tray icon (TrayIcon) is added with.
inline constexpr UINT kProgramTrayIconId = 1;

// The balloon's title and text, cut to what the taskbar takes (63 and 255 characters): a cut text
// ends in "…" and never splits a character made of two UTF-16 units.
[[nodiscard]] NOTIFYICONDATAW BalloonNotificationData(HWND trayOwner, UINT trayIconId, std::wstring_view title,
                                                      std::wstring_view text);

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

}  // namespace qelmora::win32ui
