// The reminder checks' wiring in the Windows program's main window over a reminder file in a
// temporary folder: its timers run the presenter's checks, which bring up the real editor, the
// marks, the month's list and the export; the end of the program, the main window shown and the
// about box while an editor is open. The rules themselves are tested once in tests/presenter.
// Each editor a check opens is read and closed from a second thread.
#include "frontend-win32/main_window.hpp"
#include "tests/frontend-win32/assembled_main_window.hpp"
#include "frontend-win32/resource_ids.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "calendarview/tray_tip.hpp"
#include "platform/win32/desktop_notifications_win32.hpp"
#include "frontend-win32/label_control.hpp"
#include "platform/settings_store.hpp"
#include "shell/user_choices.hpp"
#include "platform/win32/wide_text.hpp"
#include "frontend-win32/month_reminders_list.hpp"
#include "platform/autostart.hpp"
#include "tests/frontend-win32/modal_answerer.hpp"
#include "tests/frontend-win32/window_pictures.hpp"
#include "tests/frontend-win32/reminder_file_fixture.hpp"

namespace qelmora::win32ui {
namespace {

using layout::EditorItem;
using presenter::MenuCommand;

using platform::win32::kProgramTrayIconId;

using testing::ModalAnswerer;
using testing::PumpUntil;
using testing::ReminderFileFixture;

constexpr char kExecutable[] = "C:\\Qelmora Checks\\qelmora.exe";

// What an editor opened by a check showed.
struct ShownEditor {
    std::wstring solarKey;
    std::wstring lunarKey;
    bool solar = false;
    bool lunar = false;
    int hour = 0;  // the checked hour button's identifier, 0 for none
    std::wstring note;
    bool fromCalendarLoad = false;

    bool operator==(const ShownEditor&) const = default;
};

ShownEditor ReadEditor(HWND dialog) {
    const auto checked = [&](int id) { return SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
    ShownEditor shown;
    shown.solarKey = testing::WindowText(GetDlgItem(dialog, EditorId(EditorItem::SolarKeyShadow)));
    shown.lunarKey = testing::WindowText(GetDlgItem(dialog, EditorId(EditorItem::LunarKeyShadow)));
    shown.solar = checked(EditorId(EditorItem::SolarKind));
    shown.lunar = checked(EditorId(EditorItem::LunarKind));
    for (int id : {EditorId(EditorItem::EveryFullHour), EditorId(EditorItem::TenOClock), EditorId(EditorItem::NoonTwelve),
                   EditorId(EditorItem::SeventeenOClock)}) {
        if (checked(id)) shown.hour = id;
    }
    shown.note = testing::WindowText(GetDlgItem(dialog, EditorId(EditorItem::Note)));
    return shown;
}

// Whether upper comes before lower in the desktop's stacking of top-level windows.
// The text of a cell of a report list view.
std::wstring CellText(HWND rows, int row, int column) {
    wchar_t text[512] = {};
    ListView_GetItemText(rows, row, column, text, 512);
    return text;
}

bool IsAbove(HWND upper, HWND lower) {
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper) return true;
        if (window == lower) return false;
    }
    return false;
}

class ReminderChecksTest : public ::testing::Test {
protected:
    ReminderFileFixture file;
    // Half a minute past a full hour: no periodic check falls due during the start.
    LocalDateTime now{2012, 3, 8, 8, 0, 30};
    CalendarWindow calendar{[this] { return now; }};
    std::optional<AssembledMainWindow> window;
    std::vector<ShownEditor> shown;
    std::vector<WindowsMessage> warnings;
    std::vector<WindowsMessage> messages;
    int endings = 0;
    // The registry key of the user's choices; empty: none kept.
    std::wstring settingsKey;

    HWND Cell(int index) { return calendar.CalendarCells[static_cast<std::size_t>(index)]; }
    std::vector<int> MarkedCells() {
        std::vector<int> cells;
        for (int index = 0; index < kDayCellCount; ++index) {
            if (LabelMarks(Cell(index)).reminder) cells.push_back(index);
        }
        return cells;
    }

    void SetUp() override { ASSERT_TRUE(platform::EnableAutoStart("Qelmora", kExecutable)); }
    void TearDown() override {
        window.reset();
        ASSERT_TRUE(platform::DisableAutoStart("Qelmora"));
    }

    // Closes every editor that opens, after reading it.
    ModalAnswerer::Answer ReadAndClose() {
        return [this](HWND dialog) {
            shown.push_back(ReadEditor(dialog));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(EditorId(EditorItem::Close), BN_CLICKED), 0);
        };
    }
    // Starts the program's main window and lets the start-up check run.
    void Start() { StartAnswering(ReadAndClose()); }
    void StartAnswering(const ModalAnswerer::Answer& answer) {
        window.emplace(calendar, ShellEnvironment{file.Path(), [this] { return now; }, kExecutable, settingsKey});
        window->EndProgramNow = [this] { ++endings; };
        window->ShowTrayWarning = [this](const WindowsMessage& message) {
            warnings.push_back(message);
            return true;
        };
        window->ShowMessage = [this](const WindowsMessage& message) { messages.push_back(message); };
        ASSERT_TRUE(window->Create());
        ModalAnswerer answerer(answer);
        window->Presenter().FormShow();
        ASSERT_TRUE(PumpUntil([&] { return window->Handle() == nullptr || !window->IsTimerRunning(kTimer2); }))
            << "the start-up check runs once";
        // From here on the test runs the periodic check itself, at the seconds it chooses.
        if (window->Handle() != nullptr) KillTimer(window->Handle(), kTimer1);
    }
    std::vector<ShownEditor> CheckAt(int hour, int minute, int second) {
        shown.clear();
        now.hour = hour;
        now.minute = minute;
        now.second = second;
        ModalAnswerer answerer(ReadAndClose());
        SendMessageW(window->Handle(), WM_TIMER, kTimer1, 0);
        return shown;
    }
};

TEST_F(ReminderChecksTest, CodeTenComesUpAtTenOClockSharpAndNotASecondEarlierOrLater) {
    file.WriteReminders({L"03月08日=10,开会"});
    Start();
    const ShownEditor expected{L"03月08日", L"二月十六", true, false, EditorId(EditorItem::TenOClock), L"开会"};
    EXPECT_EQ(shown, std::vector<ShownEditor>{expected}) << "the start-up check shows it at once";
    EXPECT_TRUE(CheckAt(9, 59, 59).empty());
    EXPECT_EQ(CheckAt(10, 0, 0), std::vector<ShownEditor>{expected});
    EXPECT_TRUE(window->IsTimerRunning(kTimer1)) << "closing the editor resumes the periodic check";
    EXPECT_TRUE(CheckAt(10, 0, 1).empty());
    EXPECT_EQ(testing::WindowText(window->Button3()), L"03月08日二月十六");
}

// The program ends while an editor is open, whichever way it was opened: the editor closes, the
// main window goes, the program ends once, and nothing runs on after it (the lunar reminder due
// in the same second never comes up, and no redraw reaches the calendar's destroyed controls).
TEST_F(ReminderChecksTest, QuittingWhileAnEditorIsModalEndsCleanly) {
    struct Way {
        const char* name;
        bool atStartUp;
        std::function<void()> open;
    };
    const std::vector<Way> ways{
        {"a double-click on a day", false,
         [this] {
             HWND cell = calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(2012, 3) + 7)];
             SendMessageW(cell, WM_LBUTTONDOWN, MK_LBUTTON, 0);
             SendMessageW(cell, WM_LBUTTONUP, 0, 0);
             SendMessageW(cell, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
         }},
        {"the start-up check", true, [] {}},
        {"the periodic check", false,
         [this] {
             now = {2012, 3, 8, 10, 0, 0};
             SendMessageW(window->Handle(), WM_TIMER, kTimer1, 0);
         }},
    };
    for (const Way& way : ways) {
        file.WriteReminders({L"03月08日=10,阳历的", L"二月十六=10,阴历的"});
        now = {2012, 3, 8, 8, 0, 30};
        endings = 0;
        int editorsSeen = 0;
        const ModalAnswerer::Answer quit = [&](HWND dialog) {
            if (dialog != window->Form4().Handle()) return;
            ++editorsSeen;
            PostMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::Quit), 0);
        };
        if (way.atStartUp) {
            StartAnswering(quit);
        } else {
            file.WriteReminders({});
            Start();
            file.WriteReminders({L"03月08日=10,阳历的", L"二月十六=10,阴历的"});
            ModalAnswerer answerer(quit);
            way.open();
        }
        EXPECT_TRUE(PumpUntil([&] { return endings == 1; })) << way.name;
        EXPECT_EQ(window->Handle(), nullptr) << way.name;
        EXPECT_EQ(editorsSeen, 1) << way.name;
        EXPECT_FALSE(window->Form4().IsOpen()) << way.name;
        window.reset();
    }
}

// 显示--万年历 while the start-up reminder is open: the editor stays above the main window it
// disables, and Escape closes it.
TEST_F(ReminderChecksTest, TheOpenEditorStaysAboveTheShownMainWindowAndEscapeClosesIt) {
    file.WriteReminders({L"03月08日=10,阳历的"});
    bool editorAbove = false;
    bool mainShown = false;
    StartAnswering([&](HWND dialog) {
        if (dialog != window->Form4().Handle()) return;
        // Sent, not posted: it returns once the window's thread has run the show and the raising.
        DWORD_PTR result = 0;
        SendMessageTimeoutW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::ShowCalendar), 0, SMTO_NORMAL, 10000, &result);
        mainShown = IsWindowVisible(window->Handle()) != FALSE;
        // Under Wine the stacking settles a moment after the show (the main window can lie on top
        // for a moment before the editor is above it again): read until the editor is above.
        editorAbove = testing::WaitUntil([&] { return IsAbove(dialog, window->Handle()); });
        PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(editorAbove);
    EXPECT_FALSE(window->Form4().IsOpen()) << "Escape closed it";
    EXPECT_TRUE(IsWindowEnabled(window->Handle()));
}

// A reminder comes due while the about box is open and is closed again: the main window stays
// disabled under the about box until the about box closes.
TEST_F(ReminderChecksTest, AReminderClosedUnderTheAboutBoxLeavesTheMainWindowDisabled) {
    Start();
    file.WriteReminders({L"03月08日=10,阳历的"});
    now = {2012, 3, 8, 10, 0, 0};
    bool editorCame = false;
    bool checkEnded = false;
    bool mainEnabledAfterEditor = true;
    {
        ModalAnswerer answerer([&](HWND about) {
            if (about == window->Form4().Handle()) return;
            PostMessageW(window->Handle(), WM_TIMER, kTimer1, 0);
            const HWND editorDialog = window->Form4().Handle();
            editorCame = testing::WaitUntil([&] { return IsWindowVisible(editorDialog) != FALSE; });
            PostMessageW(editorDialog, WM_COMMAND, MAKEWPARAM(EditorId(EditorItem::Close), BN_CLICKED), 0);
            // The check has ended once its editor is hidden and the about box's loop reads again.
            checkEnded = testing::WaitUntil([&] { return IsWindowVisible(editorDialog) == FALSE; }) &&
                         testing::WaitForWindowThread(window->Handle());
            mainEnabledAfterEditor = IsWindowEnabled(window->Handle()) != FALSE;
            PostMessageW(about, WM_COMMAND, IDOK, 0);
        });
        SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::About), 0);
    }
    EXPECT_TRUE(editorCame);
    EXPECT_TRUE(checkEnded);
    EXPECT_FALSE(mainEnabledAfterEditor);
    EXPECT_TRUE(IsWindowEnabled(window->Handle())) << "enabled again once the about box closed";
}

TEST_F(ReminderChecksTest, ADoubleClickedDayOpensTheEditorOnItsKeysWithThePeriodicCheckPaused) {
    file.WriteReminders({L"03月15日=12,午饭"});
    Start();
    bool pausedWhileOpen = false;
    {
        ModalAnswerer answerer([&](HWND dialog) {
            const HWND memo = GetDlgItem(dialog, EditorId(EditorItem::Note));
            for (int tries = 0; tries < 200 && testing::WindowText(memo).empty(); ++tries) Sleep(10);
            pausedWhileOpen = !window->IsTimerRunning(kTimer1);
            shown.push_back(ReadEditor(dialog));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(EditorId(EditorItem::Close), BN_CLICKED), 0);
        });
        HWND cell = calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(2012, 3) + 14)];
        SendMessageW(cell, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(cell, WM_LBUTTONUP, 0, 0);
        SendMessageW(cell, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (ShownEditor{L"03月15日", L"二月廿三", true, false, EditorId(EditorItem::NoonTwelve), L"午饭"}));
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(window->IsTimerRunning(kTimer1));
}

// A file that cannot be read in full is named once, at start-up, with its lines; the reminders
// that can be read come up all the same, and the periodic check says nothing.
TEST_F(ReminderChecksTest, AnUnreadableFileIsNamedOnceAtStartUp) {
    file.Write("[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n03\xD4\xC2" "08\xC8\xD5=10,\xC2\xF2\xB2\xCB\r\n"
               "05月01日=12,劳动节\r\n");
    Start();
    EXPECT_EQ(shown.size(), 1u) << "the readable reminder of today still comes up";
    for (int second = 31; second < 34; ++second) CheckAt(8, 0, second);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].icon, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(warnings[0].caption, L"提醒文件");
    EXPECT_NE(warnings[0].text.find(L"第 3 行"), std::wstring::npos);
    EXPECT_NE(warnings[0].text.find(L"UserInfo.ini"), std::wstring::npos);
}

TEST_F(ReminderChecksTest, AReadableFileBringsNoWarning) {
    file.WriteReminders({L"03月09日=10,开会"});
    Start();
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ReminderChecksTest, MarksFollowTheFileAtThePeriodicCheck) {
    file.WriteReminders({L"03月09日=10,开会"});
    Start();
    const int march9 = FirstDayCell(2012, 3) + 8;
    EXPECT_EQ(MarkedCells(), std::vector<int>{march9});
    EXPECT_NE(LabelHint(Cell(march9)).find(L"开会"), std::wstring::npos);
    // Another program changes the file: the next check shows it.
    file.WriteReminders({L"03月20日=10,另一个程序写的提醒"});
    CheckAt(8, 0, 31);
    EXPECT_EQ(MarkedCells(), std::vector<int>{march9 + 11});
}

TEST_F(ReminderChecksTest, TheMonthsListShowsItsRowsAndOpensTheEditorOnARow) {
    file.WriteReminders({L"03月09日=10,开会", L"二月十六=00,农历的"});
    Start();
    std::vector<std::vector<std::wstring>> rows;
    std::wstring caption;
    window->ShowMonthList = [&](MonthRemindersList& list) {
        caption = testing::WindowText(list.Handle());
        EXPECT_TRUE(IsWindowVisible(list.Rows()));
        EXPECT_FALSE(IsWindowVisible(list.EmptyText()));
        // The columns fit the list, with room left for a vertical scroll bar: no horizontal one.
        RECT inside{};
        GetClientRect(list.Rows(), &inside);
        int columns = 0;
        for (int column = 0; column < 4; ++column) columns += ListView_GetColumnWidth(list.Rows(), column);
        EXPECT_LE(columns, inside.right);
        EXPECT_EQ(GetWindowLongPtrW(list.Rows(), GWL_STYLE) & WS_HSCROLL, 0);
        testing::SaveScreenshotIfAsked(list.Handle(), L"windows-month-list");
        for (int row = 0; row < ListView_GetItemCount(list.Rows()); ++row) {
            rows.push_back({CellText(list.Rows(), row, 0), CellText(list.Rows(), row, 1), CellText(list.Rows(), row, 3)});
        }
        {
            // Enter on the selected (first) row, then a double-click on the second.
            // The editor loads the day's reminder just after it shows: read it once loaded.
            const auto loadedNote = [](const std::wstring& solarKey) { return solarKey == L"03月09日" ? L"开会" : L"农历的"; };
            ModalAnswerer answerer(
                [&](HWND dialog) {
                    const HWND memo = GetDlgItem(dialog, EditorId(EditorItem::Note));
                    const std::wstring key = testing::WindowText(GetDlgItem(dialog, EditorId(EditorItem::SolarKeyShadow)));
                    for (int tries = 0; tries < 200 && testing::WindowText(memo) != loadedNote(key); ++tries) Sleep(10);
                    ReadAndClose()(dialog);
                },
                list.Handle());
            // Enter as the list's modal loop hands it to the dialog manager.
            MSG enter{list.Rows(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
            IsDialogMessageW(list.Handle(), &enter);
            NMITEMACTIVATE activate{};
            activate.hdr.hwndFrom = list.Rows();
            activate.hdr.idFrom = kMonthListRowsId;
            activate.hdr.code = NM_DBLCLK;
            activate.iItem = 1;
            SendMessageW(list.Handle(), WM_NOTIFY, kMonthListRowsId, reinterpret_cast<LPARAM>(&activate));
        }
    };
    shown.clear();
    SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::MonthReminders), 0);
    EXPECT_EQ(caption, L"2012年3月的提醒");
    EXPECT_EQ(rows, (std::vector<std::vector<std::wstring>>{{L"2012-03-08", L"阴历", L"农历的"},
                                                             {L"2012-03-09", L"阳历", L"开会"}}));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].solarKey, L"03月08日");
    EXPECT_EQ(shown[0].note, L"农历的");
    EXPECT_EQ(shown[1].solarKey, L"03月09日");
    EXPECT_EQ(shown[1].note, L"开会");
    EXPECT_TRUE(window->IsTimerRunning(kTimer1)) << "the periodic check runs again";
}

TEST_F(ReminderChecksTest, TheMonthsListSaysWhenTheMonthHoldsNone) {
    Start();
    std::wstring empty;
    window->ShowMonthList = [&](MonthRemindersList& list) {
        EXPECT_FALSE(IsWindowVisible(list.Rows()));
        EXPECT_TRUE(IsWindowVisible(list.EmptyText()));
        empty = testing::WindowText(list.EmptyText());
    };
    SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::MonthReminders), 0);
    EXPECT_EQ(empty, L"本月没有提醒");
}

TEST_F(ReminderChecksTest, ExportWritesTheCalendarFileAndSaysWhatItWrote) {
    file.WriteReminders({L"03月09日=10,开会"});
    Start();
    window->AskExportLayers = [](const CalendarLayers&) { return std::optional<CalendarLayers>(CalendarLayers{}); };
    const std::filesystem::path target = file.Path().parent_path() / "导出.ics";
    std::wstring proposed;
    window->AskExportFile = [&](const std::wstring& name) {
        proposed = name;
        return target.wstring();
    };
    SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::ExportReminders), 0);
    wchar_t home[MAX_PATH] = {};
    ASSERT_NE(GetEnvironmentVariableW(L"USERPROFILE", home, MAX_PATH), 0u);
    EXPECT_EQ(proposed, (std::filesystem::path(home) / L"Qelmora-reminders.ics").wstring())
        << "the save dialog starts in the home folder";
    ASSERT_TRUE(std::filesystem::exists(target));
    std::ifstream written(target, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.rfind("BEGIN:VCALENDAR", 0), 0u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_NE(messages[0].text.find(target.wstring()), std::wstring::npos);
    EXPECT_NE(messages[0].text.find(L"共 10 个日程，2012 年至 2021 年。"), std::wstring::npos) << "one a year";
}

TEST_F(ReminderChecksTest, ExportCancelledWritesNothingAndAFailureIsTold) {
    Start();
    window->AskExportLayers = [](const CalendarLayers&) { return std::optional<CalendarLayers>(CalendarLayers{}); };
    window->AskExportFile = [](const std::wstring&) { return std::wstring(); };
    SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::ExportReminders), 0);
    EXPECT_TRUE(messages.empty());
    // A folder of that name: no file can take its place.
    const std::filesystem::path unreachable = file.Path().parent_path() / "a folder.ics";
    std::filesystem::create_directories(unreachable);
    window->AskExportFile = [&](const std::wstring&) { return unreachable.wstring(); };
    SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::ExportReminders), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(std::filesystem::is_directory(unreachable)) << "what was there is left as it was";
}

// The choice before the file, in its real dialog: 提醒 checked and fixed, the grid's layers
// proposed (holidays and festivals on, terms off); the user adds the solar terms and takes out
// the festivals, and the file holds the reminders and the terms.
TEST_F(ReminderChecksTest, TheExportsChoiceDialogDecidesWhatGoesBesideTheReminders) {
    file.WriteReminders({L"03月09日=10,开会"});
    Start();
    const std::filesystem::path target = file.Path().parent_path() / "layers.ics";
    window->AskExportFile = [&](const std::wstring&) { return target.wstring(); };
    std::vector<int> proposed;
    {
        ModalAnswerer answerer([&](HWND dialog) {
            for (const int id : {IDC_EXPORT_REMINDERS, IDC_EXPORT_HOLIDAYS, IDC_EXPORT_FESTIVALS, IDC_EXPORT_TERMS}) {
                proposed.push_back(IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0);
            }
            proposed.push_back(IsWindowEnabled(GetDlgItem(dialog, IDC_EXPORT_REMINDERS)) ? 1 : 0);
            CheckDlgButton(dialog, IDC_EXPORT_FESTIVALS, BST_UNCHECKED);
            CheckDlgButton(dialog, IDC_EXPORT_TERMS, BST_CHECKED);
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        });
        SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::ExportReminders), 0);
    }
    EXPECT_EQ(proposed, (std::vector<int>{1, 1, 1, 0, 0}));
    std::ifstream written(target, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    EXPECT_NE(bytes.find("开会"), std::string::npos);
    EXPECT_NE(bytes.find("-term-"), std::string::npos);
    EXPECT_EQ(bytes.find("-festival-"), std::string::npos);
}

// With 桌面通知 chosen, a due reminder is the tray icon's balloon with its note, and a click on the
// balloon (which Wine's taskbar never sends by itself, so the test delivers it) opens the editor on
// the reminder's date.
TEST_F(ReminderChecksTest, NotificationDeliveryShowsTheBalloonAndItsClickOpensTheEditor) {
    settingsKey = L"Software\\QelmoraBalloonTest";
    RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey.c_str());
    ASSERT_TRUE(KeptChoices(platform::SettingsAt(settingsKey)).SetDelivery(ReminderDelivery::Notification));
    file.WriteReminders({});
    Start();
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::DeliveryNotification)));
    EXPECT_FALSE(window->IsMenuItemChecked(MenuId(MenuCommand::DeliveryWindow)));
    file.WriteReminders({L"03月08日=10,开会\\n带上报告"});
    // What the program hands the taskbar, read here; the taskbar's own answer is left out, so that
    // a taskbar still busy with the icon cannot turn the balloon into the editor.
    std::vector<NOTIFYICONDATAW> requested;
    window->Balloons()->send = [&](NOTIFYICONDATAW& data) {
        requested.push_back(data);
        return true;
    };
    EXPECT_TRUE(CheckAt(10, 0, 0).empty()) << "no editor: the balloon instead";
    ASSERT_EQ(requested.size(), 1U);
    EXPECT_EQ(requested[0].hWnd, window->Handle());
    EXPECT_EQ(requested[0].uID, kProgramTrayIconId);
    EXPECT_EQ(requested[0].uFlags & NIF_INFO, static_cast<UINT>(NIF_INFO));
    EXPECT_EQ(std::wstring(requested[0].szInfoTitle), L"2012年3月8日 阳历提醒");
    EXPECT_EQ(std::wstring(requested[0].szInfo), L"开会\n带上报告");
    EXPECT_TRUE(messages.empty());

    now = {2012, 3, 9, 8, 0, 0};  // clicked the next morning
    std::vector<std::wstring> keys;
    std::wstring note;
    ModalAnswerer answerer([&](HWND dialog) {
        if (dialog != window->Form4().Handle()) {
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            return;
        }
        keys = {testing::WindowText(GetDlgItem(dialog, EditorId(EditorItem::SolarKeyShadow))), testing::WindowText(GetDlgItem(dialog, EditorId(EditorItem::LunarKeyShadow)))};
        // The editor loads the date's reminder right after it appears.
        for (int tries = 0; tries < 300 && note.empty(); ++tries) {
            note = testing::WindowText(GetDlgItem(dialog, EditorId(EditorItem::Note)));
            if (note.empty()) Sleep(10);
        }
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(EditorId(EditorItem::Close), BN_CLICKED), 0);
    });
    SendMessageW(window->Handle(), kTrayMessage, kProgramTrayIconId, NIN_BALLOONUSERCLICK);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"03月08日", L"二月十六"}));
    EXPECT_EQ(note, L"开会\r\n带上报告");
    EXPECT_TRUE(window->IsTimerRunning(kTimer1));
    window.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey.c_str());
}

// A balloon that times out unclicked leaves its note in the tip and a marked icon, until the
// month's list is opened.
TEST_F(ReminderChecksTest, ABalloonThatTimesOutLeavesATraceUntilTheListIsOpened) {
    settingsKey = L"Software\\QelmoraMissedBalloonTest";
    RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey.c_str());
    ASSERT_TRUE(KeptChoices(platform::SettingsAt(settingsKey)).SetDelivery(ReminderDelivery::Notification));
    file.WriteReminders({});
    Start();
    const TrayIcon* tray = window->TrayIcon1();
    ASSERT_NE(tray, nullptr);
    const HICON programIcon = tray->Icon();
    file.WriteReminders({L"03月08日=10,交房租"});
    window->Balloons()->send = [](NOTIFYICONDATAW&) { return true; };
    EXPECT_TRUE(CheckAt(10, 0, 0).empty());
    const std::wstring tipBefore = tray->Tip();
    SendMessageW(window->Handle(), kTrayMessage, kProgramTrayIconId, NIN_BALLOONTIMEOUT);
    TrayTipDay missed{{2012, 3, 8}, true, "", 1};
    missed.missedNote = "交房租";
    EXPECT_EQ(tray->Tip(), platform::win32::Wide(TrayTipText(missed)));
    EXPECT_NE(tray->Tip(), tipBefore);
    EXPECT_NE(tray->Icon(), programIcon) << "the marked icon";
    window->ShowMonthList = [](MonthRemindersList&) {};
    SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::MonthReminders), 0);
    EXPECT_EQ(tray->Tip(), tipBefore);
    EXPECT_EQ(tray->Icon(), programIcon);
    window.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey.c_str());
}

// 托盘图标显示日期 puts today's number in the tray icon, and the tip names today with its count.
TEST_F(ReminderChecksTest, TheTrayShowsTodaysNumberAndTip) {
    settingsKey = L"Software\\QelmoraTrayDateTest";
    RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey.c_str());
    file.WriteReminders({});
    Start();
    const TrayIcon* tray = window->TrayIcon1();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->Tip(), platform::win32::Wide(TrayTipText({{2012, 3, 8}, true, "", 0})));
    // Two reminders saved for today by another program: the next check counts them.
    file.WriteReminders({L"03月08日=10,阳历的", L"二月十六=17,阴历的"});
    EXPECT_TRUE(CheckAt(8, 0, 31).empty());
    EXPECT_EQ(tray->Tip(), platform::win32::Wide(TrayTipText({{2012, 3, 8}, true, "", 2})));
    const HICON programIcon = tray->Icon();
    SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::TrayShowDate), 0);
    EXPECT_TRUE(window->IsMenuItemChecked(MenuId(MenuCommand::TrayShowDate)));
    EXPECT_NE(tray->Icon(), programIcon);
    EXPECT_TRUE(KeptChoices(platform::SettingsAt(settingsKey)).IsOn(kTrayShowDateChoice));
    SendMessageW(window->Handle(), WM_COMMAND, MenuId(MenuCommand::TrayShowDate), 0);
    EXPECT_EQ(tray->Icon(), programIcon);
    window.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey.c_str());
}

}  // namespace
}  // namespace qelmora::win32ui
