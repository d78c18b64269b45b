// The Windows program's main window with its tray icon, menu, timers, start at login and about
// box, driven in-process with window messages; message boxes and the about box are answered
// from the test. Start at login writes the Run value of the test prefix's registry.
#include "frontend-win32/main_window.hpp"
#include "tests/frontend-win32/assembled_main_window.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "shell/about_text.hpp"
#include "frontend-win32/label_control.hpp"
#include "platform/win32/wide_text.hpp"
#include "calendarview/about_box_layout.hpp"
#include "presenter/tray_menu.hpp"
#include "platform/autostart.hpp"
#include "frontend-win32/look.hpp"
#include "tests/frontend-win32/modal_answerer.hpp"
#include "tests/frontend-win32/window_pictures.hpp"

namespace qelmora::win32ui {
namespace {

using presenter::MenuCommand;

using testing::ModalAnswerer;
using testing::PumpUntil;
using testing::SeenModal;
using testing::Drawn;
using testing::SaveScreenshotIfAsked;

// The path holds spaces, so the Run value the tests expect is this path inside quotation marks.
constexpr char kExecutable[] = "C:\\Program Files\\Qelmora Test\\qelmora.exe";
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Reads the program's Run value under the given root. A missing value, or one that is not REG_SZ,
// gives nullopt, while a value that exists but is empty gives an empty string; the tests rely on
// that difference to tell a cancelled entry from no entry.
std::optional<std::wstring> RunValue(HKEY root) {
    wchar_t text[1024] = {};
    // The size is in bytes and leaves out one character, so the last one stays the zero set above.
    // A value too long for the rest makes the call fail and reads as nullopt.
    DWORD size = sizeof(text) - sizeof(wchar_t);
    if (RegGetValueW(root, kRunKey, L"Qelmora", RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return std::nullopt;
    return std::wstring(text);
}

// Brings the registry back to the state before a first start, so that no test sees another's
// entry. A key that cannot be opened is skipped, and a value or tree that is not there is no
// error, so it can run on a clean registry and twice in a row.
void ForgetAutoStart() {
    HKEY key = nullptr;
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        if (RegOpenKeyExW(root, kRunKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
            RegDeleteValueW(key, L"Qelmora");
            RegCloseKey(key);
        }
    }
    // With the settings the festival item keeps below it.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Qelmora");
}

// Holds one calendar and at most one main window around it. The calendar is declared before the
// window and so outlives it. Each test begins and ends with a registry without the program's
// entries; within a test, entries and settings stay, which lets a second Start() play the next run
// of the program.
class MainWindowTest : public ::testing::Test {
protected:
    // Both the calendar and the shell environment read this through lambdas on every call, so a
    // test can move the date by assigning here. It stands before the calendar so that it has its
    // value when the calendar is constructed.
    LocalDateTime now{2012, 3, 8, 9, 5, 7};
    CalendarWindow calendar{[this] { return now; }};
    // Optional so that a test can end one run with reset() and begin another with Start(), while
    // the calendar object stays the same.
    std::optional<AssembledMainWindow> window;
    // Counts the calls of EndProgramNow, which the fixture replaces so that ending the program
    // does not end the test process.
    int endings = 0;

    void SetUp() override { ForgetAutoStart(); }
    // The window goes before the registry is cleaned, so nothing it might still write on its way
    // out stays behind for the next test.
    void TearDown() override {
        window.reset();
        ForgetAutoStart();
    }

    // Creates and shows the main window, answering the start-up messages; returns what they said.
    std::vector<SeenModal> Start(std::wstring settingsKey = {}, std::optional<holidays::HolidayFolders> folders = {}) {
        // A window left from an earlier start is destroyed by emplace before the new one is
        // constructed.
        window.emplace(calendar,
                       ShellEnvironment{{}, [this] { return now; }, kExecutable, std::move(settingsKey), std::move(folders)});
        window->EndProgramNow = [this] { ++endings; };
        EXPECT_TRUE(window->Create());
        // The answerer must exist before FormShow: a message box holds that call until somebody
        // answers it, and nobody else would.
        ModalAnswerer answerer;
        window->Presenter().FormShow();
        return answerer.Seen();
    }
    // Becomes null once the window has been destroyed, which the tests of ending the program
    // check.
    HWND Main() { return window->Handle(); }
    // Sent, not posted: the command's whole handling is over when this returns. A command that
    // opens a box therefore needs a ModalAnswerer in place beforehand.
    void Command(UINT id) { SendMessageW(Main(), WM_COMMAND, id, 0); }
    // The window is hidden by a timer, and timer messages arrive only while the queue is pumped,
    // so a plain check after Start() would be too early.
    bool WaitHidden() { return PumpUntil([&] { return !IsWindowVisible(Main()); }); }
};

TEST_F(MainWindowTest, FirstStartRegistersAtLoginTellsTheUserThenHidesIntoTheTray) {
    const std::vector<SeenModal> seen = Start();
    // An assertion that stops the test, since the lines below index the first message.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, L"自动启动注册");
    EXPECT_EQ(seen[0].text, L"Qelmora，自动启动注册成功！\n\n确定后，程序缩小到右下角托盘区！\n\n");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"\"C:\\Program Files\\Qelmora Test\\qelmora.exe\"");
    EXPECT_EQ(window->Presenter().StartupDone, 1);
    // Looked at before the test pumps any messages: the hiding timer has been started but has not
    // fired yet. After the wait below it must have stopped, or it would hide the window again
    // later.
    EXPECT_TRUE(window->IsTimerRunning(kTimer3));
    ASSERT_TRUE(WaitHidden()) << "the window hides 10 ms after its start-up work";
    EXPECT_FALSE(window->IsTimerRunning(kTimer3));
    ASSERT_NE(window->TrayIcon1(), nullptr);
    EXPECT_TRUE(window->TrayIcon1()->IsShown());
    EXPECT_EQ(GetParent(calendar.CalendarControls[control::CalendarPanel]), Main());
    wchar_t caption[128] = {};
    GetWindowTextW(Main(), caption, 128);
    EXPECT_EQ(std::wstring(caption), L"Qelmora 万年历  v2.1  2012.03.08");
    RECT client{};
    GetClientRect(Main(), &client);
    EXPECT_EQ(client.right, 572);
    EXPECT_EQ(client.bottom, 412);
    EXPECT_NE(GetWindowLongPtrW(Main(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "the window stays on top";
}

TEST_F(MainWindowTest, StartsWithAMatchingEntrySilentlyAndRewritesAMovedOne) {
    // Puts an entry with another folder in place before the program starts, so the start finds its
    // own name registered for a path that is not kExecutable.
    ASSERT_TRUE(platform::EnableAutoStart("Qelmora", "C:\\Old Place\\qelmora.exe"));
    const std::vector<SeenModal> moved = Start();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].text, L"程序目录发生已经改变\n\n自动启动重新注册成功！\n");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"\"C:\\Program Files\\Qelmora Test\\qelmora.exe\"");
    // The registry is not cleaned between the two starts, so the second one meets the value the
    // first has just rewritten.
    window.reset();
    EXPECT_TRUE(Start().empty()) << "a matching entry is left alone without a word";
}

TEST_F(MainWindowTest, MenuHoldsTheItemsInOrder) {
    Start();
    HMENU menu = window->PopupMenu1();
    // The menu model's items in its order (its test states the captions), a submenu's under one
    // entry; a separator has no caption.
    std::vector<std::wstring> expected;
    // The submenu of the item looked at last, empty for an item that lies directly in the menu.
    std::string submenu;
    const presenter::TrayMenu model;
    for (const presenter::MenuItem& item : model.Items()) {
        // Neighbouring items of one submenu count as a single entry. Of two items under 提醒方式 the
        // first adds that name to the expected captions and the second is skipped; the next item
        // without a submenu empties the variable again.
        if (!item.submenu.empty() && item.submenu == submenu) continue;
        submenu = item.submenu;
        expected.push_back(item.IsSeparator() ? L"" : platform::win32::Wide(submenu.empty() ? item.caption : submenu));
    }
    // Must hold before the loop, which indexes the expected captions by menu position.
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(expected.size()));
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        wchar_t caption[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(index), caption, 64, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(caption), expected[static_cast<std::size_t>(index)]) << "item " << index;
    }
    // 提醒方式 opens its two radio items.
    HMENU delivery = GetSubMenu(menu, 10);
    ASSERT_NE(delivery, nullptr);
    ASSERT_EQ(GetMenuItemCount(delivery), 2);
    for (const auto& [index, id, caption] : {std::tuple{0, MenuId(MenuCommand::DeliveryWindow), L"弹出窗口"}, std::tuple{1, MenuId(MenuCommand::DeliveryNotification), L"桌面通知"}}) {
        wchar_t text[64] = {};
        GetMenuStringW(delivery, static_cast<UINT>(index), text, 64, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(text), caption);
        MENUITEMINFOW item{};
        // GetMenuItemInfoW checks the structure's size and fails without it, which would leave the
        // identifier and type at zero.
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_ID;
        GetMenuItemInfoW(delivery, static_cast<UINT>(index), TRUE, &item);
        EXPECT_EQ(item.wID, id);
        EXPECT_NE(item.fType & MFT_RADIOCHECK, 0U) << "a radio item";
    }
    // The pop-up window is the way of reminding at first. The two items exclude each other:
    // choosing the notification must also take the mark from the window item.
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::DeliveryWindow)));
    Command(MenuId(MenuCommand::DeliveryNotification));
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::DeliveryNotification)));
    EXPECT_FALSE(window->IsMenuItemChecked(MenuId(MenuCommand::DeliveryWindow)));
    EXPECT_FALSE(window->IsMenuItemChecked(MenuId(MenuCommand::TrayShowDate)));
    for (UINT id : {MenuId(MenuCommand::AutoStart), MenuId(MenuCommand::ShowCalendar), MenuId(MenuCommand::About), MenuId(MenuCommand::Quit)}) {
        const HBITMAP picture = window->MenuItemPicture(id);
        ASSERT_NE(picture, nullptr) << "item " << id;
        BITMAP bitmap{};
        GetObjectW(picture, sizeof(bitmap), &bitmap);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXSMICON));
        EXPECT_EQ(bitmap.bmBitsPixel, 32) << "with its alpha";
    }
    // The items without a picture keep a picture's room, drawn empty by the window, so that the
    // widest caption, 导出提醒到日历…, is measured with that room and keeps its ellipsis.
    for (UINT id : {MenuId(MenuCommand::MonthReminders), MenuId(MenuCommand::ExportReminders), MenuId(MenuCommand::TraditionalFestivals), MenuId(MenuCommand::HolidayLayer), MenuId(MenuCommand::UpdateHolidays)}) {
        // With HBMMENU_CALLBACK the system asks the menu's owner for the size of the picture
        // through WM_MEASUREITEM. The test sends that message itself, so the menu need not be
        // opened to see the answer.
        EXPECT_EQ(window->MenuItemPicture(id), HBMMENU_CALLBACK) << "item " << id;
        MEASUREITEMSTRUCT room{};
        room.CtlType = ODT_MENU;
        room.itemID = id;
        EXPECT_EQ(SendMessageW(Main(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&room)), TRUE);
        EXPECT_EQ(room.itemWidth, static_cast<UINT>(GetSystemMetrics(SM_CXSMICON))) << "item " << id;
    }
}

TEST_F(MainWindowTest, TraditionalFestivalsItemSwitchesTheGridAtOnceAndTheChoiceLasts) {
    // Turns the calendar to February 2026 and returns the caption of the 16th. It queries anew on
    // each call, so it reads the cell as it is after the latest switch.
    const auto eveCaption = [&] {
        SetWindowTextW(calendar.CalendarEdits[YearEdit], L"2026");
        SetWindowTextW(calendar.CalendarEdits[MonthEdit], L"2");
        calendar.ApplyQuery();
        // The cell of the first day plus 15 is the 16th, as day 1 lies at offset 0.
        return LabelCaption(calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(2026, 2) + 15)]);
    };
    // The settings key is given here, unlike in most tests, because the choice has to be found
    // again by the next start.
    Start(L"Software\\Qelmora");
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::TraditionalFestivals))) << "on by default";
    EXPECT_EQ(eveCaption(), L"16\n除夕");
    Command(MenuId(MenuCommand::TraditionalFestivals));
    EXPECT_FALSE(window->IsMenuItemChecked(MenuId(MenuCommand::TraditionalFestivals)));
    EXPECT_EQ(eveCaption(), L"16\n廿九");
    window.reset();
    Start(L"Software\\Qelmora");
    EXPECT_FALSE(window->IsMenuItemChecked(MenuId(MenuCommand::TraditionalFestivals))) << "the choice outlives the program";
    EXPECT_FALSE(calendar.Presenter().TraditionalFestivals());
    // Switching back on is stored as well: the last start below must find the item checked, so a
    // setting that only remembered "off" would not pass by accident of the first half alone.
    Command(MenuId(MenuCommand::TraditionalFestivals));
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::TraditionalFestivals)));
    EXPECT_EQ(eveCaption(), L"16\n除夕");
    window.reset();
    Start(L"Software\\Qelmora");
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::TraditionalFestivals)));
}

// The official holiday layer on the shipped schedules: February 2026 shows 休 on 17 February and
// 班 on 14 February, drawn in the cell; 显示节假日安排 switches them, and the choice is kept in the
// registry beside the festivals'.
TEST_F(MainWindowTest, HolidayItemSwitchesTheBadgesAndTheChoiceLasts) {
    const holidays::HolidayFolders folders{QELMORA_SHIPPED_HOLIDAYS, std::nullopt};
    // Shows February 2026 and returns the cell of the given day; day 17 lies 16 cells after the
    // first day's. As the query runs each time, a badge or hint read through it belongs to the
    // current state of the layer.
    const auto dayCell = [&](int day) {
        SetWindowTextW(calendar.CalendarEdits[YearEdit], L"2026");
        SetWindowTextW(calendar.CalendarEdits[MonthEdit], L"2");
        calendar.ApplyQuery();
        return calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(2026, 2) + day - 1)];
    };
    const auto badgeText = [&](int day) { return HolidayBadgeText(LabelMarks(dayCell(day)).badge); };
    Start(L"Software\\Qelmora", folders);
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::HolidayLayer))) << "on by default";
    EXPECT_EQ(badgeText(17), "休");
    EXPECT_EQ(badgeText(14), "班");
    // An ordinary day with no entry in the schedule: its badge text is empty, so the two marks
    // above are not simply on every cell.
    EXPECT_EQ(badgeText(24), "");
    // A search from the end limited to position 0 is a test for the beginning: the hint has to
    // start with these words, whatever follows them.
    EXPECT_EQ(LabelHint(dayCell(17)).rfind(L"春节 · 休", 0), 0u);
    {
        // Drawn: the badge's fill in the cell's top left corner, the silver cell elsewhere.
        const Drawn drawn(dayCell(17));
        const UINT dpi = calendar.Dpi();
        int filled = 0;
        const layout::Box& place = layout::kHolidayBadge;
        // The layout's measures are scaled to the window's resolution, so the same part of the
        // cell is examined at any display scaling.
        for (int y = Scaled(place.top, dpi); y < Scaled(place.Bottom(), dpi); ++y) {
            for (int x = Scaled(place.left, dpi); x < Scaled(place.Right(), dpi); ++x) {
                filled += drawn.At(x, y) == Colour(layout::kHolidayOffBadge);
            }
        }
        // Less than half is asked for because the badge's character covers part of the fill. The
        // multiplication comes before the division, since 4 / 10 alone would be 0 in whole
        // numbers.
        EXPECT_GT(filled, Scaled(place.width, dpi) * Scaled(place.height, dpi) * 4 / 10);
    }
    SaveScreenshotIfAsked(Main(), L"windows-holidays-february-2026");
    Command(MenuId(MenuCommand::HolidayLayer));
    EXPECT_FALSE(window->IsMenuItemChecked(MenuId(MenuCommand::HolidayLayer)));
    EXPECT_EQ(badgeText(17), "");
    // Searched anywhere in the hint, not only at its start, so the holiday must be gone from the
    // whole text.
    EXPECT_EQ(LabelHint(dayCell(17)).find(L"春节 · 休"), std::wstring::npos);
    window.reset();
    Start(L"Software\\Qelmora", folders);
    EXPECT_FALSE(window->IsMenuItemChecked(MenuId(MenuCommand::HolidayLayer))) << "the choice outlives the program";
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::TraditionalFestivals))) << "the festival choice is its own";
    EXPECT_EQ(badgeText(17), "");
    Command(MenuId(MenuCommand::HolidayLayer));
    EXPECT_EQ(badgeText(17), "休");
}

// 2027 has no shipped schedule: the line below the calendar panel says so and how to update.
TEST_F(MainWindowTest, TheNoticeOfAMissingYearLiesBelowThePanel) {
    Start({}, holidays::HolidayFolders{QELMORA_SHIPPED_HOLIDAYS, std::nullopt});
    // Changing the clock alone alters nothing on display; the tick after it makes the presenter
    // take up the new date.
    now = {2026, 12, 16, 9, 0, 0};
    calendar.Presenter().ClockTick();  // today is now in 2026: 2027 is the next year
    SetWindowTextW(calendar.CalendarEdits[YearEdit], L"2027");
    SetWindowTextW(calendar.CalendarEdits[MonthEdit], L"3");
    calendar.ApplyQuery();
    HWND notice = calendar.CalendarControls[control::HolidayNotice];
    ASSERT_NE(notice, nullptr);
    // The style bit tells the notice's own state. IsWindowVisible would also depend on its
    // parents, and the main window may already have been hidden by its timer.
    EXPECT_NE(GetWindowLongPtrW(notice, GWL_STYLE) & WS_VISIBLE, 0);
    EXPECT_EQ(LabelCaption(notice), L"尚未载入2027年的节假日安排，可在托盘菜单中选择“更新节假日安排…”。");
    RECT noticePlace{};
    RECT panelPlace{};
    RECT overlap{};
    GetWindowRect(notice, &noticePlace);
    GetWindowRect(calendar.CalendarControls[control::CalendarPanel], &panelPlace);
    // Both rectangles are in screen coordinates, so they can be compared directly; IntersectRect
    // returns FALSE when they share no area.
    EXPECT_FALSE(IntersectRect(&overlap, &noticePlace, &panelPlace));
    // Only the year changes and the month stays March. The schedule of 2026 is there, so the
    // notice has to go away again.
    SetWindowTextW(calendar.CalendarEdits[YearEdit], L"2026");
    calendar.ApplyQuery();
    EXPECT_EQ(GetWindowLongPtrW(notice, GWL_STYLE) & WS_VISIBLE, 0);
}

TEST_F(MainWindowTest, AutoStartItemCancelsAndRestoresTheEntry) {
    Start();
    std::vector<SeenModal> seen;
    {
        // Each command gets an answerer of its own, living just as long as the command; what it
        // saw is copied out before it goes.
        ModalAnswerer answerer;
        Command(MenuId(MenuCommand::AutoStart));
        seen = answerer.Seen();
    }
    EXPECT_EQ(window->MenuItemCaption(MenuId(MenuCommand::AutoStart)), L"恢复自动启动");
    // The empty text is a value that exists. Had the entry been deleted, RunValue would give
    // nullopt and this comparison would fail.
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"") << "a cancelled entry stays, empty";
    const HBITMAP cancelledPicture = window->MenuItemPicture(MenuId(MenuCommand::AutoStart));
    {
        ModalAnswerer answerer;
        Command(MenuId(MenuCommand::AutoStart));
        const auto more = answerer.Seen();
        seen.insert(seen.end(), more.begin(), more.end());
    }
    EXPECT_EQ(window->MenuItemCaption(MenuId(MenuCommand::AutoStart)), L"取消自动启动");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"\"C:\\Program Files\\Qelmora Test\\qelmora.exe\"");
    // Compares picture handles, so the two states must use different bitmaps, not one bitmap
    // redrawn.
    EXPECT_NE(window->MenuItemPicture(MenuId(MenuCommand::AutoStart)), cancelledPicture) << "the picture tells the state too";
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, L"自动启动已经取消！\n");
    EXPECT_EQ(seen[1].text, L"自动启动注册成功！\n");
    EXPECT_EQ(seen[1].caption, L"自动启动注册");
}

// The main window is mapped only once its calendar is built, and the first start's message stands
// over the drawn window, never over an empty grey one.
HWND* theCalendarPanel = nullptr;
// Global, like the pointer above, because a hook procedure gets no pointer to the test's own data.
// The test sets all three before it installs the hook.
int mainWindowShowings = 0;
int shownWithoutCalendar = 0;

// Called for each message sent to a window of this thread, before the window's own procedure gets
// it. It counts the showings of the main window and, among them, those at which the calendar panel
// did not exist yet.
LRESULT CALLBACK WatchMainWindowShowing(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    wchar_t name[64] = {};
    if (code == HC_ACTION && message->message == WM_SHOWWINDOW && message->wParam == TRUE &&
        GetClassNameW(message->hwnd, name, 64) > 0 && lstrcmpW(name, kMainWindowClassName) == 0) {
        ++mainWindowShowings;
        // Reads the panel's handle through the pointer at the moment of showing, so it sees
        // whether the panel has been built by then.
        if (*theCalendarPanel == nullptr) ++shownWithoutCalendar;
    }
    // Passes the call on in every case, counted or not, as other hooks may be waiting for it.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(MainWindowTest, TheWindowIsFirstShownWithItsCalendarAndTheFirstMessageStandsOverIt) {
    // The address is kept and not the handle, which is still null here because the calendar is
    // built later.
    theCalendarPanel = &calendar.CalendarControls[control::CalendarPanel];
    mainWindowShowings = 0;
    shownWithoutCalendar = 0;
    // Limited to this thread, so no module handle is needed and windows of other threads are not
    // counted.
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchMainWindowShowing, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    // Does the steps of Start() by hand, because the hidden state between Create and FormShow is
    // checked and the answerer needs a callback.
    window.emplace(calendar, ShellEnvironment{{}, [this] { return now; }, kExecutable, {}, {}});
    window->EndProgramNow = [this] { ++endings; };
    ASSERT_TRUE(window->Create());
    EXPECT_FALSE(IsWindowVisible(Main())) << "created hidden";
    std::atomic<bool> calendarShownBehind = false;
    {
        // The callback looks at the windows while the message is still open, then presses OK
        // itself; otherwise FormShow would not return.
        ModalAnswerer answerer([&](HWND box) {
            const HWND panel = calendar.CalendarControls[control::CalendarPanel];
            calendarShownBehind = IsWindowVisible(Main()) && panel != nullptr && IsWindowVisible(panel);
            ModalAnswerer::PressOk(box);
        });
        window->Presenter().FormShow();
    }
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(calendarShownBehind) << "the first start's message stands over the calendar";
    // Makes sure the hook saw a showing at all. Without it, the zero expected below would also
    // hold if nothing had been observed.
    EXPECT_GE(mainWindowShowings, 1);
    EXPECT_EQ(shownWithoutCalendar, 0) << "never mapped before its calendar is built";
    EXPECT_TRUE(WaitHidden());
}

// An earlier version registered the program under HKEY_LOCAL_MACHINE. That value already starts
// it at login: no per-user value is added, and the user hears about it once.
TEST_F(MainWindowTest, AnOldMachineWideEntryForThisProgramIsNotDoubledAndToldOnce) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr), ERROR_SUCCESS);
    // Differs from kExecutable in letter case and has no quotation marks, and must still count as
    // an entry for this program.
    const std::wstring path = L"c:\\program files\\qelmora test\\QELMORA.EXE";
    // The length is in bytes and includes the terminating zero, as the registry expects for a text
    // value.
    RegSetValueExW(key, L"Qelmora", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);

    // That the user was told is kept with the settings.
    const std::vector<SeenModal> first = Start(L"Software\\Qelmora");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].text.find(L"HKEY_LOCAL_MACHINE"), std::wstring::npos);
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), std::nullopt) << "no second start at login";
    EXPECT_EQ(window->MenuItemCaption(MenuId(MenuCommand::AutoStart)), L"取消自动启动");
    window.reset();
    EXPECT_TRUE(Start(L"Software\\Qelmora").empty()) << "told once only";
    // Compared in the exact spelling written above, so even tidying up its letter case or adding
    // quotation marks would fail.
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), path) << "the machine-wide value is never changed";
}

TEST_F(MainWindowTest, CloseBoxHidesAndOnlyASecondCloseWhileHiddenEnds) {
    Start();
    // The start-up hiding has to be over first; otherwise the timer could hide the window later
    // and be mistaken for the effect of the close box.
    ASSERT_TRUE(WaitHidden());
    Command(MenuId(MenuCommand::ShowCalendar));
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(window->Presenter().ExitRequested, 0);
    SendMessageW(Main(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_EQ(endings, 0);
    Command(MenuId(MenuCommand::ShowCalendar));
    SendMessageW(Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(endings, 0) << "showing the window again makes the close box hide it again";
    EXPECT_NE(Main(), nullptr);
    EXPECT_EQ(window->Presenter().StartupDone, 1);
}

TEST_F(MainWindowTest, ShowingTheWindowAgainDoesNotRebuildTheCalendar) {
    Start();
    HWND panel = calendar.CalendarControls[control::CalendarPanel];
    ASSERT_TRUE(WaitHidden());
    Command(MenuId(MenuCommand::ShowCalendar));
    // The second command meets a window that is already visible, so both ways of showing are
    // covered.
    Command(MenuId(MenuCommand::ShowCalendar));
    // The same handle as before means the panel was kept; building it again would create a new
    // window.
    EXPECT_EQ(calendar.CalendarControls[control::CalendarPanel], panel);
    EXPECT_FALSE(window->IsTimerRunning(kTimer3)) << "the window is not hidden again by itself";
}

TEST_F(MainWindowTest, ExitItemEndsTheProgramAlsoWhileHidden) {
    Start();
    ASSERT_TRUE(WaitHidden());
    Command(MenuId(MenuCommand::Quit));
    EXPECT_EQ(endings, 1);
    // Only the Windows window is gone. The object that held it is still alive, so its tray icon
    // can be asked next.
    EXPECT_EQ(Main(), nullptr);
    EXPECT_FALSE(window->TrayIcon1()->IsShown()) << "the tray icon goes with the window";
}

TEST_F(MainWindowTest, SessionEndClosesWithoutAskingOrHoldingTheShutdownUp) {
    Start();
    ASSERT_TRUE(WaitHidden());
    EXPECT_EQ(SendMessageW(Main(), WM_QUERYENDSESSION, 0, 0), TRUE);
    // The question is answered first and the program ends afterwards, through messages that need
    // pumping. The system thus gets its TRUE without waiting for the closing.
    EXPECT_TRUE(PumpUntil([&] { return endings == 1; }));
    EXPECT_EQ(Main(), nullptr);
}

TEST_F(MainWindowTest, EndOfSessionNoticeClosesAtOnceAndACancelledOneChangesNothing) {
    Start();
    // FALSE means that the session does not end after all, for instance because another program
    // refused, so the window has to stay.
    SendMessageW(Main(), WM_ENDSESSION, FALSE, 0);
    EXPECT_NE(Main(), nullptr) << "the session goes on";
    SendMessageW(Main(), WM_ENDSESSION, TRUE, 0);
    // Checked without pumping: the process may be ended as soon as this message has been answered,
    // so the closing must happen within it.
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Main(), nullptr);
}

TEST_F(MainWindowTest, EscapeOnTheCalendarDoesWhatTheCloseBoxDoes) {
    Start();
    ASSERT_TRUE(WaitHidden());
    Command(MenuId(MenuCommand::ShowCalendar));
    // Sent to the panel, which holds the keyboard focus in use, so the key has to find its way
    // from the child window to the main window.
    SendMessageW(calendar.CalendarControls[control::CalendarPanel], WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindowVisible(Main()));
    EXPECT_EQ(endings, 0);
}

// Every showing from the tray menu gives the keyboard to the calendar, as the first one does: a key
// sent to the focus, without a click, moves the calendar.
TEST_F(MainWindowTest, ShowingTheWindowFromTheMenuGivesTheKeysToTheCalendar) {
    Start();
    ASSERT_TRUE(WaitHidden());
    // Two rounds, as the focus could be right at the first showing and lost at the next. Each
    // round ends with Escape, so the second also starts from a hidden window.
    for (const int showing : {1, 2}) {
        Command(MenuId(MenuCommand::ShowCalendar));
        ASSERT_TRUE(IsWindowVisible(Main())) << showing;
        EXPECT_EQ(GetFocus(), calendar.CalendarControls[control::CalendarPanel]) << showing;
        const int month = calendar.Presenter().Shown().month;
        const int day = calendar.Presenter().SelectedDay();
        SendMessageW(GetFocus(), WM_KEYDOWN, VK_NEXT, 0);
        // Adding one is enough because the clock stands at 8 March: two rounds reach neither
        // December nor the end of a month.
        EXPECT_EQ(calendar.Presenter().Shown().month, month + 1) << showing;
        SendMessageW(GetFocus(), WM_KEYDOWN, VK_RIGHT, 0);
        EXPECT_EQ(calendar.Presenter().SelectedDay(), day + 1) << showing;
        SendMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_FALSE(IsWindowVisible(Main())) << showing;
    }
}

// The taskbar knows the icon by its window and number; whether it holds it is asked with a change
// that only succeeds for an icon it has.
bool TaskbarHoldsIcon(HWND owner) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = owner;
    // Must be the number under which the main window adds its icon, since window and number
    // together identify it; the removal in the test below uses the same one.
    data.uID = 1;
    data.uFlags = NIF_TIP;
    lstrcpyW(data.szTip, L"Qelmora");
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

TEST_F(MainWindowTest, TrayIconHasItsTipAndComesBackWhenTheTaskbarIsRecreated) {
    Start();
    ASSERT_TRUE(TaskbarHoldsIcon(Main()));
    // A new taskbar starts empty, as after an Explorer restart.
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = Main();
    data.uID = 1;
    // Removes the icon without the window knowing, so its own record still says that the icon is
    // shown.
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
    ASSERT_FALSE(TaskbarHoldsIcon(Main()));
    // The message Explorer broadcasts when it has made a new taskbar. The window has to add its
    // icon again on it, although it never removed the icon itself.
    SendMessageW(Main(), TrayIcon::TaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(TaskbarHoldsIcon(Main()));
}

TEST_F(MainWindowTest, AboutBoxShowsTheFixedTextAndKeepsAChangeUntilTheEnd) {
    Start();
    ASSERT_TRUE(WaitHidden());
    // What is read from the box while it is open, because its controls are gone once it has
    // closed.
    struct Read {
        std::wstring caption, text, button;
        bool topmost = false;
        RECT frame{};
        COLORREF background = 0;
    };
    // Makes the callback for one opening: it fills the given Read, which must outlive the
    // answerer, optionally adds text to the box, and closes it. A null append leaves the text as
    // it is.
    const auto readAndClose = [](Read& read, const wchar_t* append) {
        return [&read, append](HWND box) {
            read.caption = testing::WindowText(box);
            read.text = testing::WindowText(GetDlgItem(box, 101));
            read.button = testing::WindowText(GetDlgItem(box, IDOK));
            read.topmost = (GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            GetWindowRect(box, &read.frame);
            HDC dc = GetDC(box);
            // Asks the dialog for its background brush as the system does before painting; the
            // colour is then taken from the brush, so no pixels have to be examined.
            const auto brush = reinterpret_cast<HBRUSH>(
                SendMessageW(box, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box)));
            ReleaseDC(box, dc);
            LOGBRUSH fill{};
            if (brush != nullptr) GetObjectW(brush, sizeof(fill), &fill);
            read.background = fill.lbColor;
            if (append != nullptr) SaveScreenshotIfAsked(box, L"windows-about-box");
            if (append != nullptr) SendMessageW(GetDlgItem(box, 101), WM_SETTEXT, 0, reinterpret_cast<LPARAM>((read.text + append).c_str()));
            // Posted, so the box closes in its own message loop after this callback has returned.
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        };
    };
    Read first;
    {
        ModalAnswerer answerer(readAndClose(first, L"note"));
        Command(MenuId(MenuCommand::About));
    }
    EXPECT_EQ(first.caption, L"关于  Qelmora");
    EXPECT_EQ(first.button, L"返   回");
    // The text control holds its line ends as CR LF, so the shared text is converted before
    // comparing.
    EXPECT_EQ(first.text, platform::win32::WithCrLf(platform::win32::Wide(kAboutText)));
    EXPECT_TRUE(first.topmost);
    EXPECT_EQ(first.background, GetSysColor(COLOR_ACTIVECAPTION)) << "the system's colour of an active title bar";
    EXPECT_EQ(first.frame.right - first.frame.left, 476);
    EXPECT_EQ(first.frame.bottom - first.frame.top, 419);
    EXPECT_FALSE(IsWindowVisible(Main())) << "the about box leaves the main window hidden";
    // A change of the system's scheme shows at the next opening.
    const int element = COLOR_ACTIVECAPTION;
    const COLORREF schemes = GetSysColor(element);
    const COLORREF changed = RGB(12, 34, 56);
    // With an equal colour, the check after the second opening would prove nothing.
    ASSERT_NE(changed, schemes);
    ASSERT_TRUE(SetSysColors(1, &element, &changed));
    Read second;
    {
        ModalAnswerer answerer(readAndClose(second, nullptr));
        Command(MenuId(MenuCommand::About));
    }
    // The colour belongs to the whole system, so it is put back before the results are checked.
    SetSysColors(1, &element, &schemes);
    EXPECT_EQ(second.background, changed);
    // The added word was never saved by the test; it is still there because the program kept the
    // changed text between the two openings.
    EXPECT_EQ(second.text, first.text + L"note");
    EXPECT_TRUE(EqualRect(&first.frame, &second.frame)) << "the same place";
}

}  // namespace
}  // namespace qelmora::win32ui
