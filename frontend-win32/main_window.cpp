#include "frontend-win32/main_window.hpp"

#include "shell/window_texts.hpp"
#include "frontend-win32/look.hpp"
#include "frontend-win32/resource_ids.h"
#include "frontend-win32/wide.hpp"

#include <commdlg.h>

#include <vector>

#include "frontend-win32/user_settings.hpp"
#include "platform/session_end.hpp"
#include "reminders/ics_file.hpp"
#include "reminders/read_problem_text.hpp"
#include "reminders/reminder_file.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/store_error.hpp"

namespace qelmora::win32ui {
namespace {

constexpr int kClientWidth = layout::kMainWindowClient.width;
constexpr int kClientHeight = layout::kMainWindowClient.height;
constexpr int kCalendarLeft = 10;
constexpr int kCalendarTop = 10;
constexpr UINT kReminderCheckInterval = 300;
constexpr UINT kHideDelay = 10;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;

HICON LoadIconSized(int id, int size) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
}

// The outer size for the client area at this DPI, centred on the desktop's work area.
RECT CentredFrame(UINT dpi) {
    RECT frame{0, 0, Scaled(kClientWidth, dpi), Scaled(kClientHeight, dpi)};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = work.left + (work.right - work.left - width) / 2;
    const int top = work.top + (work.bottom - work.top - height) / 2;
    return {left, top, left + width, top + height};
}

void TellWithMessageBox(const AutoStartMessage& message) {
    MessageBoxW(nullptr, message.text.c_str(), message.caption.c_str(), MB_OK | MB_TOPMOST | message.icon);
}

// The text with %1, %2, %3 replaced by the numbers, in this order.
std::wstring Filled(std::string_view text, std::initializer_list<long long> numbers) {
    std::wstring filled = Wide(text);
    int place = 1;
    for (long long number : numbers) {
        const std::wstring marker = L"%" + std::to_wstring(place++);
        if (const std::size_t at = filled.find(marker); at != std::wstring::npos) {
            filled.replace(at, marker.size(), std::to_wstring(number));
        }
    }
    return filled;
}

std::wstring AskForExportFile(HWND owner, const std::wstring& proposed) {
    std::wstring path = proposed;
    path.resize(MAX_PATH * 4, L'\0');
    const std::wstring filter = Wide(kExportFileFilter) + std::wstring(L"\0*.ics\0", 7) + L'\0';
    const std::wstring title = Wide(kExportRemindersCaption);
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

MainWindow::MainWindow(CalendarWindow& calendar, ShellEnvironment environment)
    : calendar_(calendar), environment_(std::move(environment)) {
    EndProgram = [] { PostQuitMessage(0); };
    ShowMessage = TellWithMessageBox;
    ShowStartupWarning = [this](const AutoStartMessage& message) {
        if (tray_ && tray_->ShowWarningBalloon(message.caption, message.text)) return;
        TellWithMessageBox(message);
    };
    ChooseExportFile = [this](const std::wstring& proposed) { return AskForExportFile(window_, proposed); };
    ShowMonthList = [this](MonthRemindersList& list) { list.ShowModal(window_); };
}

MainWindow::~MainWindow() {
    if (window_ != nullptr) {
        ExitRequested = 1;
        DestroyWindow(window_);
    }
    if (menu_ != nullptr) DestroyMenu(menu_);
    if (background_ != nullptr) DeleteObject(background_);
}

bool MainWindow::Create() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hIcon = LoadIconSized(IDI_QELMORA, GetSystemMetrics(SM_CXICON));
        windowClass.hIconSm = LoadIconSized(IDI_QELMORA, GetSystemMetrics(SM_CXSMICON));
        windowClass.lpszClassName = kMainWindowClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) return false;
    background_ = CreateSolidBrush(clActiveBorder);
    BuildMenu();
    const RECT frame = CentredFrame(WindowDpi(nullptr));
    window_ = CreateWindowExW(kExStyle, kMainWindowClassName, Wide(kMainWindowCaption).c_str(), kStyle, frame.left, frame.top,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) return false;
    // The frame for the monitor the window really landed on.
    const RECT placed = CentredFrame(WindowDpi(window_));
    SetWindowPos(window_, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Below the client area at every DPI, so never seen: the periodic reminder check writes
    // today's keys into its caption.
    const RECT hidden = Scaled(layout::kHiddenKeysButton, WindowDpi(window_));
    button3_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, hidden.left, hidden.top,
                               hidden.right - hidden.left, hidden.bottom - hidden.top, window_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    editor_ = std::make_unique<ReminderEditor>(reminders::ReminderStore(environment_.reminderFile));
    if (!editor_->Create(window_)) return false;
    editor_->PausePeriodicCheck = [this] { StopTimer(kTimer1); };
    editor_->ResumePeriodicCheck = [this] { StartTimer(kTimer1, kReminderCheckInterval); };
    trayIconPicture_ = LoadIconSized(IDI_TRAY, GetSystemMetrics(SM_CXSMICON));
    tray_ = std::make_unique<TrayIcon>(window_, trayIconPicture_, L"Qelmora");
    tray_->Add();
    return true;
}

void MainWindow::Show() {
    ShowWindow(window_, SW_SHOW);
    FormShow();
}

void MainWindow::BuildMenu() {
    menu_ = CreatePopupMenu();
    AppendMenuW(menu_, MF_STRING, menu::N6, Wide(kCancelAutoStartCaption).c_str());
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING, menu::N1, Wide(kShowCalendarCaption).c_str());
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING, menu::N2, Wide(kMonthRemindersCaption).c_str());
    AppendMenuW(menu_, MF_STRING, menu::N10, Wide(kExportRemindersCaption).c_str());
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    const bool festivals = environment_.settingsKey.empty() || ReadTraditionalFestivalsSetting(environment_.settingsKey);
    AppendMenuW(menu_, MF_STRING | (festivals ? MF_CHECKED : MF_UNCHECKED), menu::N11,
                Wide(kTraditionalFestivalsCaption).c_str());
    calendar_.SetTraditionalFestivals(festivals);
    AppendMenuW(menu_, MF_STRING, menu::N9, Wide(kAboutMenuCaption).c_str());
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING, menu::N3, Wide(kExitCaption).c_str());
    SetMenuPicture(menu::N6, IDI_MENU_AUTOSTART_ENABLED);
    SetMenuPicture(menu::N1, IDI_MENU_SHOW_WINDOW);
    SetMenuPicture(menu::N9, IDI_MENU_ABOUT);
    SetMenuPicture(menu::N3, IDI_MENU_EXIT);
}

void MainWindow::SetMenuPicture(UINT id, int iconId) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_BITMAP;
    item.hbmpItem = menuPictures_.Get(iconId, WindowDpi(window_));
    SetMenuItemInfoW(menu_, id, FALSE, &item);
}

HBITMAP MainWindow::MenuItemPicture(UINT id) const {
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_BITMAP;
    GetMenuItemInfoW(menu_, id, FALSE, &item);
    return item.hbmpItem;
}

std::wstring MainWindow::MenuItemCaption(UINT id) const {
    wchar_t caption[64] = {};
    GetMenuStringW(menu_, id, caption, 64, MF_BYCOMMAND);
    return caption;
}

bool MainWindow::IsMenuItemChecked(UINT id) const {
    return (GetMenuState(menu_, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool MainWindow::IsTimerRunning(UINT_PTR timer) const { return timer < 4 && timers_[timer]; }

void MainWindow::StartTimer(UINT_PTR timer, UINT interval) {
    SetTimer(window_, timer, interval, nullptr);
    timers_[timer] = true;
}

void MainWindow::StopTimer(UINT_PTR timer) {
    KillTimer(window_, timer);
    timers_[timer] = false;
}

void MainWindow::FormShow() {
    if (StartupDone == 1) return;
    StartupDone = 1;
    // On the very first start this tells the user, and the start-up waits for the message.
    RegisterAutoStart(environment_.executablePath, ShowMessage);
    ShowAutoStartState(AutoStartInForce(environment_.executablePath));
    calendar_.ReadReminders = [this] { return editor_->Store().ListRemindersOrNone(); };
    calendar_.BuildCalendarWindow(window_, kCalendarTop, kCalendarLeft);
    // Escape in the calendar does what the close box does: it hides the window.
    calendar_.RequestHide = [this] { SendMessageW(window_, WM_CLOSE, 0, 0); };
    calendar_.PauseReminderCheck = [this] { StopTimer(kTimer1); };
    calendar_.OpenReminderEditor = [this](const std::string& solarKey, const std::string& lunarKey) {
        OpenEditorFromCalendar(solarKey, lunarKey);
    };
    StartTimer(kTimer1, kReminderCheckInterval);
    StartTimer(kTimer2, kReminderCheckInterval);
    StartTimer(kTimer3, kHideDelay);
}

void MainWindow::Timer1Timer() { Button3Click(); }

void MainWindow::Timer2Timer() {
    // The periodic check may have opened the editor already: the start-up check then waits for
    // it to close and runs on a later tick, so the editor is never shown twice at once.
    if (editor_->IsOpen()) return;
    StopTimer(kTimer2);
    tixing();
}

void MainWindow::OpenEditorFromCalendar(const std::string& solarKey, const std::string& lunarKey) {
    if (editor_->IsOpen()) return;
    editor_->SetDateKeys({solarKey, lunarKey});
    editor_->FromCalendar = 1;
    editor_->ShowModal();
    calendar_.RefreshReminderMarks();
}


void MainWindow::Button3Click() {
    RunCheck(reminders::CheckKind::Periodic);
    if (window_ == nullptr) return;
    // A change of the file by another program shows in the marks at the next check; an unchanged
    // file costs no redraw.
    const std::uint64_t revision = editor_->Store().Revision();
    if (revision == marksRevision_) return;
    marksRevision_ = revision;
    calendar_.RefreshReminderMarks();
}

void MainWindow::tixing() {
    ReportUnreadableStore();
    RunCheck(reminders::CheckKind::StartUp);
    calendar_.RefreshReminderMarks();
}

void MainWindow::ReportUnreadableStore() {
    const reminders::ReminderStore& store = editor_->Store();
    const reminders::ReadProblemText problem =
        reminders::DescribeReadProblems(reminders::DisplayPath(store.FilePath()), store.CheckReadable());
    if (problem.text.empty()) return;
    std::wstring text = Wide(problem.text);
    if (!problem.detail.empty()) text += L"\n\n" + Wide(problem.detail);
    if (ShowStartupWarning) ShowStartupWarning({MB_ICONWARNING, Wide(kReminderFileCaption), text});
}

void MainWindow::RunCheck(reminders::CheckKind check) {
    const LocalDateTime now = environment_.clock();
    // No lunar key outside the calendar's years: there solar reminders still come up.
    const reminders::DateReminderKeys today = reminders::ReminderKeysOf(now.year, now.month, now.day);
    SetWindowTextW(button3_, Wide(today.solar + today.lunar).c_str());
    // Both values are read before any editor opens, so what the user does in the first editor
    // does not change what this check shows next.
    const reminders::ReminderStore& store = editor_->Store();
    const std::string solar = store.ReadReminder(today.solar);
    const std::string lunar = store.ReadReminder(today.lunar);
    const std::vector<reminders::ShownReminder> due =
        reminders::RemindersToShow(check, solar, lunar, {now.hour, now.minute, now.second});
    const reminders::DueSecond second{now.year, now.month, now.day, {now.hour, now.minute, now.second}};
    for (const reminders::ShownReminder& reminder : due) {
        if (editor_->IsOpen() || window_ == nullptr) return;
        // The check runs several times in a second: each occurrence comes up once.
        if (check == reminders::CheckKind::Periodic && !dueOccurrences_.FirstTime(second, reminder.kind)) continue;
        editor_->SetDateKeys(today);
        editor_->ShowReminder(reminder);
        ShowDueReminder();
    }
}

bool MainWindow::ShowDueReminder() {
    if (editor_->IsOpen()) return false;
    StopTimer(kTimer1);
    editor_->FromCalendar = 0;
    editor_->ShowModal();
    return true;
}

void MainWindow::Timer3Timer() {
    StopTimer(kTimer3);
    ShowWindow(window_, SW_HIDE);
}

void MainWindow::CloseQuery() {
    if (ExitRequested == 1) {
        DestroyWindow(window_);
        return;
    }
    ExitRequested = 1;
    ShowWindow(window_, SW_HIDE);
}

void MainWindow::N1Click() {
    ExitRequested = 0;
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
}

void MainWindow::N3Click() {
    ExitRequested = 1;
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

void MainWindow::N6Click() {
    const std::wstring caption = ToggleAutoStart(MenuItemCaption(menu::N6), environment_.executablePath, ShowMessage);
    ShowAutoStartState(caption == Wide(kCancelAutoStartCaption));
}

// The item offers the change: cancelling while the entry is in force, restoring while it is not.
void MainWindow::ShowAutoStartState(bool inForce) {
    const std::wstring caption = Wide(inForce ? kCancelAutoStartCaption : kRestoreAutoStartCaption);
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    SetMenuItemInfoW(menu_, menu::N6, FALSE, &item);
    SetMenuPicture(menu::N6, inForce ? IDI_MENU_AUTOSTART_ENABLED : IDI_MENU_AUTOSTART_DISABLED);
}

void MainWindow::N9Click() { about_.ShowModal(window_); }

void MainWindow::N2Click() {
    const LocalDateTime now = environment_.clock();
    const bool shown = calendar_.Shown().year != 0;
    MonthRemindersList list(shown ? calendar_.Shown().year : now.year, shown ? calendar_.Shown().month : now.month,
                            [this] { return editor_->Store().ListRemindersOrNone(); });
    list.OpenEditorOn = [this](const reminders::CalendarDate& date) {
        StopTimer(kTimer1);
        const reminders::DateReminderKeys keys = reminders::ReminderKeysOf(date.year, date.month, date.day);
        // The editor resumes the periodic check when it closes (an editor already open does).
        OpenEditorFromCalendar(keys.solar, keys.lunar);
    };
    if (ShowMonthList) ShowMonthList(list);
}

void MainWindow::N10Click() {
    const std::wstring path = ChooseExportFile ? ChooseExportFile(Wide(reminders::kIcsFileName)) : std::wstring();
    if (path.empty()) return;
    const LocalDateTime now = environment_.clock();
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    const reminders::UtcTimestamp made{utc.wYear, utc.wMonth, utc.wDay, utc.wHour, utc.wMinute, utc.wSecond};
    std::size_t events = 0;
    try {
        events = reminders::ExportIcsFile(editor_->Store(), now.year, reminders::kDefaultExportYears, made,
                                          std::filesystem::path(path));
    } catch (const reminders::ReminderStoreError& error) {
        ShowMessage({MB_ICONERROR, L"Qelmora", Wide(error.what()) + L"\n\n" + Wide(error.Reason())});
        return;
    }
    ShowMessage({MB_ICONINFORMATION, L"Qelmora",
                 Wide(kExportDoneMessage) + path + L"\n\n" +
                     Filled(kExportedEvents, {static_cast<long long>(events), now.year, now.year + reminders::kDefaultExportYears - 1})});
}

void MainWindow::N11Click() {
    const bool on = !IsMenuItemChecked(menu::N11);
    CheckMenuItem(menu_, menu::N11, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    calendar_.SetTraditionalFestivals(on);
    if (environment_.settingsKey.empty()) return;
    if (!WriteTraditionalFestivalsSetting(environment_.settingsKey, on)) {
        ShowMessage({MB_ICONWARNING, Wide(kSettingsCaption),
                     Wide(kSettingsNotSaved) + L"HKEY_CURRENT_USER\\" + environment_.settingsKey});
    }
}

void MainWindow::EndSession() {
    ExitRequested = 1;
    if (window_ != nullptr) DestroyWindow(window_);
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
        tray_->Add();
        return 0;
    }
    const platform::SessionEndStep sessionEnd = platform::ClassifySessionEndMessage(message, wParam, lParam);
    if (sessionEnd == platform::SessionEndStep::MayEnd) {
        // Answered yes at once; the window closes after the answer, so the shutdown never waits.
        ExitRequested = 1;
        PostMessageW(window_, WM_CLOSE, 0, 0);
        return TRUE;
    }
    if (sessionEnd == platform::SessionEndStep::EndNow) {
        EndSession();
        return 0;
    }
    switch (message) {
    case kTrayMessage:
        // Any button pressed on the icon opens the menu; nothing shows the window by itself.
        if (TrayIcon::IsButtonPress(lParam)) OpenPopupMenu(window_, menu_);
        return 0;
    case WM_CONTEXTMENU:
        OpenPopupMenu(window_, menu_);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case menu::N1: N1Click(); return 0;
        case menu::N3: N3Click(); return 0;
        case menu::N6: N6Click(); return 0;
        case menu::N9: N9Click(); return 0;
        case menu::N2: N2Click(); return 0;
        case menu::N10: N10Click(); return 0;
        case menu::N11: N11Click(); return 0;
        default: break;
        }
        break;
    case WM_TIMER:
        if (wParam == kTimer1) Timer1Timer();
        if (wParam == kTimer2) Timer2Timer();
        if (wParam == kTimer3) Timer3Timer();
        return 0;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        const RECT hidden = Scaled(layout::kHiddenKeysButton, HIWORD(wParam));
        SetWindowPos(button3_, nullptr, hidden.left, hidden.top, hidden.right - hidden.left, hidden.bottom - hidden.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (StartupDone == 1) calendar_.ApplyDpi(HIWORD(wParam));
        return 0;
    }
    case WM_CLOSE:
        CloseQuery();
        return 0;
    case WM_DESTROY:
        for (UINT_PTR timer : {kTimer1, kTimer2, kTimer3}) StopTimer(timer);
        if (tray_) tray_->Remove();
        return 0;
    case WM_NCDESTROY:
        window_ = nullptr;
        if (EndProgram) EndProgram();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace qelmora::win32ui
