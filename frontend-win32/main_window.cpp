#include "frontend-win32/main_window.hpp"

#include "shell/window_texts.hpp"
#include "frontend-win32/dialog_controls.hpp"
#include "frontend-win32/export_layers_dialog.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/message_box.hpp"
#include "frontend-win32/month_reminders_list.hpp"
#include "frontend-win32/resource_ids.h"
#include "platform/win32/wide_text.hpp"
#include "frontend-win32/window_class.hpp"

#include <commdlg.h>

#include <memory>
#include <thread>
#include <map>
#include <utility>
#include <vector>

#include "platform/session_end.hpp"

namespace qelmora::win32ui {
namespace {

using platform::win32::Narrow;
using platform::win32::Wide;

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;

presenter::MenuCommand CommandOf(UINT id) {
    for (const auto& [command, each] : kMenuIds) {
        if (each == id) return command;
    }
    return presenter::MenuCommand::None;
}

int IconIdOf(presenter::MenuPicture picture) {
    switch (picture) {
    case presenter::MenuPicture::AutoStartEnabled: return IDI_MENU_AUTOSTART_ENABLED;
    case presenter::MenuPicture::AutoStartDisabled: return IDI_MENU_AUTOSTART_DISABLED;
    case presenter::MenuPicture::ShowWindow: return IDI_MENU_SHOW_WINDOW;
    case presenter::MenuPicture::About: return IDI_MENU_ABOUT;
    case presenter::MenuPicture::Exit: return IDI_MENU_EXIT;
    case presenter::MenuPicture::Reminders:
    case presenter::MenuPicture::None: return 0;
    }
    return 0;
}

std::wstring AskForExportFile(HWND owner, const std::wstring& proposed) {
    std::wstring path = proposed;
    path.resize(MAX_PATH * 4, L'\0');
    const std::wstring filter = Wide(kExportFileFilter) + std::wstring(L"\0*.ics\0", 7) + L'\0';
    const std::wstring title = Wide(kExportDialogCaption);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"ics";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (!GetSaveFileNameW(&dialog)) return {};
    path.resize(wcslen(path.c_str()));
    return path;
}

}  // namespace

MainWindow::MainWindow(CalendarWindow& calendar) : calendar_(calendar), editor_(std::make_unique<ReminderEditor>()) {
    // The balloons belong to the main window's tray icon; the window is made later, in Create.
    notifier_ = std::make_shared<platform::win32::BalloonNotifier>();
}

presenter::ProgramViews MainWindow::Views() { return presenter::ViewsOf(*this, *editor_); }

void MainWindow::Attach(std::unique_ptr<presenter::ProgramPresenter> presenter) {
    presenter_ = std::move(presenter);
    editor_->Attach(presenter_->Editor());
}

MainWindow::~MainWindow() {
    if (window_ != nullptr) {
        presenter_->AllowNextClose();
        DestroyWindow(window_);
    }
    if (menu_ != nullptr) DestroyMenu(menu_);
}

bool MainWindow::Create() {
    // The class's brush lasts as long as the class, which is the program's.
    static const bool registered =
        RegisterWindowClass({kMainWindowClassName, Procedure, 0, LoadResourceIcon(IDI_QELMORA, GetSystemMetrics(SM_CXICON)),
                             LoadResourceIcon(IDI_QELMORA, GetSystemMetrics(SM_CXSMICON)), CreateSolidBrush(clActiveBorder)});
    if (!registered) return false;
    window_ = CreateWindowExW(kExStyle, kMainWindowClassName, Wide(kMainWindowCaption).c_str(), kStyle, 0, 0, 0, 0, nullptr,
                              nullptr, GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) return false;
    notifier_->AttachTo(window_);
    // Sized for the monitor the window landed on.
    CentreClientOnDesktop(window_, layout::kMainWindowClient, WindowDpi(window_));
    // Below the client area at every DPI, so never seen: the periodic reminder check writes
    // today's keys into its caption.
    button3_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 0, window_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    PlaceControl(button3_, layout::kHiddenKeysButton, WindowDpi(window_));
    // The tray icon first: the program is wanted in the tray, and the editor's windows take long
    // to make (under Wine above all).
    presenter_->Attach();
    return editor_->Create(window_);
}

void MainWindow::ShowTrayIcon() {
    if (tray_ != nullptr) return;
    trayIconPicture_ = LoadResourceIcon(IDI_TRAY, GetSystemMetrics(SM_CXSMICON));
    tray_ = std::make_unique<TrayIcon>(window_, trayIconPicture_, trayTip_);
    ApplyTrayPicture();
    tray_->Add();
}

void MainWindow::SetTrayTip(const std::string& tip) {
    trayTip_ = Wide(tip);
    if (tray_) tray_->SetTip(trayTip_);
}

void MainWindow::ShowTrayPicture(const presenter::TrayPicture& picture) {
    trayPicture_ = picture;
    ApplyTrayPicture();
}

// Today's number drawn at the notification area's size for this DPI, or the program's icon; either
// with the missed reminder's mark when the presenter asks for it.
void MainWindow::ApplyTrayPicture() {
    if (!tray_) return;
    if (trayPicture_.day != 0 || trayPicture_.missedMark) {
        dayNumberIcon_.Update(trayPicture_.day, trayPicture_.missedMark, trayIconPicture_, WindowDpi(window_));
        if (dayNumberIcon_.Handle() != nullptr) {
            tray_->SetIcon(dayNumberIcon_.Handle());
            return;
        }
    }
    tray_->SetIcon(trayIconPicture_);
}

void MainWindow::BuildMenu(const std::vector<presenter::MenuItem>& items) {
    if (menu_ != nullptr) DestroyMenu(menu_);
    menu_ = CreatePopupMenu();
    // Items that name a submenu go into it, made at the first of them (the menu owns it).
    std::map<std::string, HMENU> submenus;
    for (const presenter::MenuItem& item : items) {
        if (item.IsSeparator()) {
            AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        HMENU holder = menu_;
        if (!item.submenu.empty()) {
            auto [submenu, isNew] = submenus.try_emplace(item.submenu, nullptr);
            if (isNew) {
                submenu->second = CreatePopupMenu();
                AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu->second), Wide(item.submenu).c_str());
            }
            holder = submenu->second;
        }
        AppendMenuW(holder, MF_STRING, MenuId(item.command), Wide(item.caption).c_str());
        UpdateMenuItem(item);
    }
}

void MainWindow::UpdateMenuItem(const presenter::MenuItem& item) {
    const UINT id = MenuId(item.command);
    const std::wstring caption = Wide(item.caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_STATE | MIIM_FTYPE | MIIM_BITMAP;
    // An exclusive item shows its check as a radio dot.
    info.fType = MFT_STRING | (item.exclusive ? MFT_RADIOCHECK : 0);
    info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    info.fState = (item.checked ? MFS_CHECKED : MFS_UNCHECKED) | (item.enabled ? MFS_ENABLED : MFS_DISABLED);
    // An item without a picture keeps the same room as one with: Wine measures the widest caption
    // without that room but draws it after it, and cut the ellipsis of 导出提醒到日历….
    const int iconId = IconIdOf(item.picture);
    info.hbmpItem = iconId == 0 ? HBMMENU_CALLBACK : menuPictures_.Get(iconId, WindowDpi(window_));
    SetMenuItemInfoW(menu_, id, FALSE, &info);
}

void MainWindow::StartTimer(presenter::ProgramTimer timer) {
    SetTimer(window_, TimerId(timer), static_cast<UINT>(presenter::IntervalOf(timer)), nullptr);
}

void MainWindow::StopTimer(presenter::ProgramTimer timer) { KillTimer(window_, TimerId(timer)); }

// Built on the hidden window, which is then shown and drawn at once, children included, before
// the message loop runs again; the activation of the show gives the keyboard back to the calendar.
void MainWindow::BuildCalendar() {
    calendar_.BuildCalendarWindow(window_, layout::kCalendarOnMainWindow.top, layout::kCalendarOnMainWindow.left);
    ShowWindow(window_, SW_SHOW);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    calendar_.FocusCalendar();
}

// Every showing gives the keyboard to the calendar, as the first one does: a hidden window lost
// its focus, and an activation alone gives it to the window itself, where no key is taken. A
// modal dialog open over the window keeps it instead.
void MainWindow::ShowMainWindow() {
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    if (IsWindowEnabled(window_)) calendar_.FocusCalendar();
    RaiseOwnedDialogs();
}

// A modal dialog open over the main window (the reminder editor, the about box, the month's list)
// stays above the window it disables, also when that window is shown and comes to the top.
void MainWindow::RaiseOwnedDialogs() {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM owner) -> BOOL {
            if (GetWindow(candidate, GW_OWNER) == reinterpret_cast<HWND>(owner) && IsWindowVisible(candidate) &&
                IsWindowEnabled(candidate)) {
                SetWindowPos(candidate, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
                SetForegroundWindow(candidate);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(window_));
}

void MainWindow::CloseMainWindow() {
    if (window_ != nullptr) SendMessageW(window_, WM_CLOSE, 0, 0);
}

void MainWindow::EndProgram() { PostQuitMessage(0); }

void MainWindow::SetHiddenButtonCaption(const std::string& caption) { SetWindowTextW(button3_, Wide(caption).c_str()); }

void MainWindow::Tell(const presenter::UserMessage& message) { ShowMessageBox(nullptr, ToWindowsMessage(message)); }

bool MainWindow::TellAtTray(const presenter::UserMessage& message) {
    const WindowsMessage warning = ToWindowsMessage(message);
    return tray_ != nullptr && tray_->ShowWarningBalloon(warning.caption, warning.text);
}

void MainWindow::RunAboutBox() { about_.ShowModal(window_); }

void MainWindow::RunMonthList(presenter::MonthList& list) { MonthRemindersList(list).ShowModal(window_); }

std::optional<std::string> MainWindow::ChooseExportFile(const std::string& proposedPath) {
    const std::wstring path = AskForExportFile(window_, Wide(proposedPath));
    if (path.empty()) return std::nullopt;
    return Narrow(path);
}

std::optional<CalendarLayers> MainWindow::ChooseExportLayers(const CalendarLayers& proposed) {
    return RunExportLayersDialog(window_, proposed);
}

// The work runs on a thread of its own; its end is posted to this window and runs on the window's
// thread. A window that is gone by then takes no message: the end is dropped with it.
void MainWindow::RunInBackground(std::function<void()> work, std::function<void()> done) {
    auto end = std::make_unique<std::function<void()>>(std::move(done));
    std::thread([window = window_, work = std::move(work), end = std::move(end)]() mutable {
        work();
        if (PostMessageW(window, kBackgroundDoneMessage, 0, reinterpret_cast<LPARAM>(end.get()))) end.release();
    }).detach();
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TrayIcon::TaskbarCreatedMessage()) {
        if (tray_) tray_->Add();
        return 0;
    }
    const platform::SessionEndStep sessionEnd = platform::ClassifySessionEndMessage(message, wParam, lParam);
    if (sessionEnd == platform::SessionEndStep::MayEnd) {
        // Answered yes at once; the window closes after the answer, so the shutdown never waits.
        presenter_->AllowNextClose();
        PostMessageW(window_, WM_CLOSE, 0, 0);
        return TRUE;
    }
    if (sessionEnd == platform::SessionEndStep::EndNow) {
        presenter_->EndSession();
        return 0;
    }
    switch (message) {
    case kTrayMessage:
        // Any button pressed on the icon opens the menu; nothing shows the window by itself.
        if (TrayIcon::IsButtonPress(lParam)) OpenPopupMenu(window_, menu_);
        // A click on a reminder's balloon opens its editor.
        if (platform::win32::IsBalloonClick(lParam)) notifier_->Clicked();
        // One that went unclicked was missed.
        if (platform::win32::IsBalloonGone(lParam)) notifier_->Gone();
        return 0;
    case kBackgroundDoneMessage: {
        const std::unique_ptr<std::function<void()>> done(reinterpret_cast<std::function<void()>*>(lParam));
        (*done)();
        return 0;
    }
    case WM_CONTEXTMENU:
        OpenPopupMenu(window_, menu_);
        return 0;
    case WM_COMMAND:
        if (const presenter::MenuCommand command = CommandOf(LOWORD(wParam)); command != presenter::MenuCommand::None) {
            presenter_->MenuChosen(command);
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam >= 1 && wParam <= kLastTimer) presenter_->TimerFired(static_cast<presenter::ProgramTimer>(wParam - 1));
        return 0;
    case WM_MEASUREITEM: {
        // The room of a menu item without a picture, as wide as a picture; nothing is drawn in it.
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item->CtlType != ODT_MENU) break;
        item->itemWidth = static_cast<UINT>(Scaled(16, WindowDpi(window_)));
        item->itemHeight = item->itemWidth;
        return TRUE;
    }
    case WM_DRAWITEM:
        if (reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlType == ODT_MENU) return TRUE;
        break;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        PlaceControl(button3_, layout::kHiddenKeysButton, HIWORD(wParam));
        if (presenter_->StartedUp()) calendar_.ApplyDpi(HIWORD(wParam));
        ApplyTrayPicture();
        return 0;
    }
    case WM_CLOSE:
        if (presenter_->CloseRequested() == presenter::ProgramPresenter::CloseAnswer::Allow) DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        for (UINT_PTR id = 1; id <= kLastTimer; ++id) KillTimer(window_, id);
        if (tray_) tray_->Remove();
        return 0;
    case WM_NCDESTROY:
        window_ = nullptr;
        EndProgram();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace qelmora::win32ui
