#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

// The program's icon in the notification area. It sends its mouse messages to the owner window
// as kTrayMessage; the taskbar loses its icons when it is recreated (after an Explorer restart),
// and the owner then adds the icon again on the "TaskbarCreated" message.
namespace qelmora::win32ui {

inline constexpr UINT kTrayMessage = WM_APP + 1;

class TrayIcon {
public:
    TrayIcon(HWND owner, HICON icon, std::wstring tip);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    bool Add();
    void Remove();
    [[nodiscard]] bool IsShown() const { return shown_; }
    // The tip and the picture; kept, so that the icon added again after an Explorer restart
    // shows them too. icon is the caller's and must outlive its use here.
    void SetTip(std::wstring tip);
    void SetIcon(HICON icon);
    [[nodiscard]] const std::wstring& Tip() const { return tip_; }
    [[nodiscard]] HICON Icon() const { return icon_; }
    // A warning balloon at the icon; false when the icon is not shown or the taskbar refuses it.
    bool ShowWarningBalloon(const std::wstring& title, const std::wstring& text);
    // The message the taskbar broadcasts when it has been recreated.
    [[nodiscard]] static UINT TaskbarCreatedMessage();
    // Whether a tray message is a press of any mouse button on the icon.
    [[nodiscard]] static bool IsButtonPress(LPARAM trayMessageLParam);

private:
    NOTIFYICONDATAW Data() const;
    void Modify();

    HWND owner_;
    HICON icon_;
    std::wstring tip_;
    bool shown_ = false;
};

// Opens a popup menu at the cursor on behalf of owner; the command goes to owner as WM_COMMAND.
// owner comes to the foreground first, so that the menu closes when the user clicks elsewhere.
void OpenPopupMenu(HWND owner, HMENU menu);

}  // namespace qelmora::win32ui
