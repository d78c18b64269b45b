/*
 * Keeps one notification area icon for an owner window. Adding, updating and removing it all start
 * from Data(), which builds the shell's structure afresh from the stored owner, icon and tip. The
 * shown_ flag records whether the shell accepted the icon: until then, new tips and icons are only
 * stored for the next Add, and balloons are refused.
 */
#include "frontend-win32/tray_icon.hpp"

#include <shellapi.h>

#include <iterator>

#include "platform/win32/desktop_notifications_win32.hpp"

namespace qelmora::win32ui {

TrayIcon::TrayIcon(HWND owner, HICON icon, std::wstring tip) : owner_(owner), icon_(icon), tip_(std::move(tip)) {}

TrayIcon::~TrayIcon() { Remove(); }

using platform::win32::kProgramTrayIconId;

NOTIFYICONDATAW TrayIcon::Data() const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = owner_;
    // The window and this number together identify the icon to the shell, so the balloon must use
    // the same pair.
    data.uID = kProgramTrayIconId;
    data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon = icon_;
    platform::win32::CopyCutText(tip_, data.szTip, std::size(data.szTip));
    return data;
}

bool TrayIcon::Add() {
    NOTIFYICONDATAW data = Data();
    // A taskbar that kept the icon refuses to add it twice: the icon is then brought up to date.
    shown_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE || Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    return shown_;
}

void TrayIcon::SetTip(std::wstring tip) {
    tip_ = std::move(tip);
    Modify();
}

void TrayIcon::SetIcon(HICON icon) {
    // The handle is only stored and never destroyed here; it must stay valid as long as Data() may
    // pass it on.
    icon_ = icon;
    Modify();
}

void TrayIcon::Modify() {
    if (!shown_) return;
    NOTIFYICONDATAW data = Data();
    Shell_NotifyIconW(NIM_MODIFY, &data);
}

bool TrayIcon::ShowWarningBalloon(const std::wstring& title, const std::wstring& text) {
    if (!shown_) return false;
    NOTIFYICONDATAW data = platform::win32::BalloonNotificationData(owner_, kProgramTrayIconId, title, text, NIIF_WARNING);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void TrayIcon::Remove() {
    if (!shown_) return;
    NOTIFYICONDATAW data = Data();
    Shell_NotifyIconW(NIM_DELETE, &data);
    // Makes a second call harmless, such as the destructor's after an explicit Remove.
    shown_ = false;
}

UINT TrayIcon::TaskbarCreatedMessage() {
    // The shell broadcasts this message when it creates the taskbar anew, for instance after
    // Explorer restarts; the icon is gone then and needs another Add.
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

bool TrayIcon::IsButtonPress(LPARAM trayMessageLParam) {
    // Only presses count, not releases, so a single click gives true once.
    const UINT event = LOWORD(trayMessageLParam);
    return event == WM_LBUTTONDOWN || event == WM_RBUTTONDOWN || event == WM_MBUTTONDOWN;
}

void OpenPopupMenu(HWND owner, HMENU menu) {
    POINT cursor{};
    GetCursorPos(&cursor);
    // Without the owner in the foreground, the menu would stay open when the user clicks
    // elsewhere.
    SetForegroundWindow(owner);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_BOTTOMALIGN | TPM_RIGHTALIGN, cursor.x, cursor.y, 0, owner, nullptr);
    // Lets the menu close when the user next clicks outside it.
    PostMessageW(owner, WM_NULL, 0, 0);
}

}  // namespace qelmora::win32ui
