// The Windows reminder editor on its presenter, over a reminder file in a temporary folder: its
// controls, its keyboard order, the memo's line breaks on their way to the file, every way of
// closing it and its owner's state afterwards. What the editor decides (loads, refusals, saves,
// deletes, unreadable files) is tested once in tests/presenter, which also runs under Wine.
#include "frontend-win32/reminder_editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend-win32/label_control.hpp"
#include "frontend-win32/look.hpp"
#include "platform/win32/wide_text.hpp"
#include "reminders/note_escape.hpp"
#include "tests/frontend-win32/modal_answerer.hpp"
#include "tests/frontend-win32/reminder_file_fixture.hpp"
#include "tests/frontend-win32/window_pictures.hpp"

namespace qelmora::win32ui {
namespace {

using layout::EditorItem;
using testing::Gbk;
using testing::ModalAnswerer;
using testing::ReminderFileFixture;

const reminders::DateReminderKeys kDate{"03月08日", "二月十六"};

HWND MakeOwner() {
    return CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

class ReminderEditorTest : public ::testing::Test {
protected:
    ReminderFileFixture file;
    HWND owner = MakeOwner();
    reminders::ReminderStore store{file.Path()};
    ReminderEditor editor;
    presenter::EditorPresenter presenter{store, editor};

    void SetUp() override {
        ASSERT_TRUE(editor.Create(owner));
        editor.Attach(presenter);
        editor.ShowDateKeys(kDate, true);
    }
    void TearDown() override { DestroyWindow(owner); }

    HWND Item(int id) { return GetDlgItem(editor.Handle(), id); }
    bool Checked(int id) { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

TEST_F(ReminderEditorTest, IsLaidOutAsDesigned) {
    ShowWindow(editor.Handle(), SW_SHOWNOACTIVATE);
    EXPECT_EQ(testing::WindowText(editor.Handle()), L"提醒日，信息");
    RECT frame{};
    GetWindowRect(editor.Handle(), &frame);
    EXPECT_EQ(frame.right - frame.left, 398);
    EXPECT_EQ(frame.bottom - frame.top, 300);
    EXPECT_NE(GetWindowLongPtrW(editor.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    struct Row {
        int id;
        const wchar_t* text;
    };
    for (const Row& row : std::vector<Row>{{EditorId(EditorItem::KindGroup), L"选择阴阳历"},
                                           {EditorId(EditorItem::EveryFullHour), L"全天整点提醒"},
                                           {EditorId(EditorItem::TenOClock), L"早 10 点提醒"},
                                           {EditorId(EditorItem::NoonTwelve), L"中 12 点提醒"},
                                           {EditorId(EditorItem::SeventeenOClock), L"晚 17 点提醒"},
                                           {EditorId(EditorItem::Save), L"保 存"},
                                           {EditorId(EditorItem::Delete), L"删 除"},
                                           {EditorId(EditorItem::Close), L"关 闭"},
                                           {EditorId(EditorItem::SolarKeyShadow), L"03月08日"},
                                           {EditorId(EditorItem::SolarKey), L"03月08日"},
                                           {EditorId(EditorItem::LunarKeyShadow), L"二月十六"},
                                           {EditorId(EditorItem::LunarKey), L"二月十六"}}) {
        EXPECT_EQ(testing::WindowText(Item(row.id)), row.text) << "control " << row.id;
    }
    EXPECT_FALSE(IsWindowEnabled(Item(EditorId(EditorItem::Delete))));
    EXPECT_EQ(LabelLookOf(Item(EditorId(EditorItem::SolarKey))).text, RGB(255, 0, 0));
    // The caption shows the program's icon, not the default window icon.
    for (const WPARAM kind : {ICON_SMALL, ICON_BIG}) {
        EXPECT_NE(SendMessageW(editor.Handle(), WM_GETICON, kind, 0), 0) << "icon " << kind;
    }
    testing::SaveScreenshotIfAsked(editor.Handle(), L"windows-reminder-editor");
}

// The group box is one fill: its inside, the strip a red key label's shadow leaves uncovered and
// the room beside the kind's buttons are all in the group's colour, read back from the screen.
TEST_F(ReminderEditorTest, TheGroupBoxAndItsKeyLabelsHaveOneFill) {
    SetWindowPos(editor.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(editor.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const auto screenPixel = [](HWND control, int x, int y) {
        RECT place{};
        GetWindowRect(control, &place);
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, place.left + x, place.top + y);
        ReleaseDC(nullptr, screen);
        return colour;
    };
    EXPECT_TRUE(testing::PumpUntil([&] { return screenPixel(Item(EditorId(EditorItem::SolarKey)), 0, 0) == clActiveBorder; }))
        << "the red solar key's top left pixel";
    EXPECT_EQ(screenPixel(Item(EditorId(EditorItem::LunarKey)), 0, 5), clActiveBorder) << "the red lunar key's left edge";
    EXPECT_EQ(screenPixel(Item(EditorId(EditorItem::LunarKey)), 20, 0), clActiveBorder) << "the red lunar key's top edge";
    EXPECT_EQ(screenPixel(Item(EditorId(EditorItem::KindGroup)), 8, 80), clActiveBorder) << "the group box's inside";
    EXPECT_EQ(screenPixel(Item(EditorId(EditorItem::LunarKind)), 22, 8), clActiveBorder) << "beside the lunar kind's button";
}

TEST_F(ReminderEditorTest, KeyboardGoesKindNoteThenTheHoursWithTenFirst) {
    std::vector<int> order;
    HWND control = GetNextDlgTabItem(editor.Handle(), nullptr, FALSE);
    for (int step = 0; step < 4 && control != nullptr; ++step) {
        order.push_back(GetDlgCtrlID(control));
        control = GetNextDlgTabItem(editor.Handle(), control, FALSE);
    }
    EXPECT_EQ(order, (std::vector<int>{EditorId(EditorItem::SolarKind), EditorId(EditorItem::Note),
                                       EditorId(EditorItem::TenOClock), EditorId(EditorItem::SolarKind)}));
    // Within the hours' group the arrows go on in the order 早 10 点, 全天整点, 中 12 点, 晚 17 点.
    std::vector<int> hours{EditorId(EditorItem::TenOClock)};
    for (int step = 0; step < 3; ++step) hours.push_back(GetDlgCtrlID(GetNextDlgGroupItem(editor.Handle(), Item(hours.back()), FALSE)));
    EXPECT_EQ(hours, (std::vector<int>{EditorId(EditorItem::TenOClock), EditorId(EditorItem::EveryFullHour),
                                       EditorId(EditorItem::NoonTwelve), EditorId(EditorItem::SeventeenOClock)}));
}

// The memo's line breaks and the controls reach the file through the presenter as the store
// writes them: the key and the escaped note in GBK, the date's other kind removed.
TEST_F(ReminderEditorTest, SaveTakesTheControlsAndTheMemosLineBreaksToTheFile) {
    file.WriteReminders({L"二月十六=17,旧的阴历", L"12月25日=00,别的日子"});
    std::wstring loaded;
    {
        ModalAnswerer answerer([&](HWND dialog) {
            const HWND memo = GetDlgItem(dialog, EditorId(EditorItem::Note));
            for (int tries = 0; tries < 200 && testing::WindowText(memo).empty(); ++tries) Sleep(10);
            loaded = testing::WindowText(memo);
            SendMessageW(GetDlgItem(dialog, EditorId(EditorItem::SolarKind)), BM_CLICK, 0, 0);
            SendMessageW(GetDlgItem(dialog, EditorId(EditorItem::TenOClock)), BM_CLICK, 0, 0);
            SendMessageW(memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"买菜\r\n两行"));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(EditorId(EditorItem::Save), BN_CLICKED), 0);
        });
        EXPECT_TRUE(presenter.OpenOnDate(kDate));
        EXPECT_EQ(answerer.Seen().size(), 1u) << "no message box: the save went through";
    }
    EXPECT_EQ(loaded, L"旧的阴历");
    const std::string bytes = file.Bytes();
    const std::wstring line = L"03月08日=" + platform::win32::Wide(reminders::EncodeStoredValue("10,买菜\n两行"));
    EXPECT_NE(bytes.find(Gbk(line)), std::string::npos) << "the key and the note in GBK";
    EXPECT_EQ(bytes.find(Gbk(L"二月十六")), std::string::npos) << "the date keeps one reminder";
    EXPECT_NE(bytes.find(Gbk(L"12月25日=00,别的日子")), std::string::npos);
    EXPECT_FALSE(IsWindowVisible(editor.Handle()));
    EXPECT_EQ(testing::WindowText(Item(EditorId(EditorItem::Note))), L"");

    // A due reminder's note shows its line breaks in the memo.
    editor.ShowReminder(reminders::ShowStoredValue(reminders::ReminderKind::Lunar, "17,一\n二"));
    EXPECT_EQ(testing::WindowText(Item(EditorId(EditorItem::Note))), L"一\r\n二");
    EXPECT_TRUE(Checked(EditorId(EditorItem::LunarKind)));
    EXPECT_TRUE(Checked(EditorId(EditorItem::SeventeenOClock)));
    EXPECT_TRUE(IsWindowEnabled(Item(EditorId(EditorItem::Delete))));
}

// The presenter decides whether the lunar kind can be chosen; the dialog enables its button so.
TEST_F(ReminderEditorTest, TheLunarKindIsEnabledAsThePresenterSays) {
    editor.ShowDateKeys({"03月08日", ""}, false);
    EXPECT_TRUE(IsWindowEnabled(Item(EditorId(EditorItem::SolarKind))));
    EXPECT_FALSE(IsWindowEnabled(Item(EditorId(EditorItem::LunarKind))));
    editor.ShowDateKeys({"03月08日", "二月十六"}, true);
    EXPECT_TRUE(IsWindowEnabled(Item(EditorId(EditorItem::LunarKind))));
}

// The real modal loop: the editor is opened as its openers open it and closed from the second
// thread in each way the user can close it. The owner comes back as it was: enabled, or still
// disabled under another modal window (the about box) that disabled it first.
TEST_F(ReminderEditorTest, EveryWayOfClosingEndsTheModalLoopAndRestoresTheOwner) {
    struct Row {
        const char* name;
        std::function<void(HWND)> close;
    };
    const std::vector<Row> rows{
        {"关 闭", [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(EditorId(EditorItem::Close), BN_CLICKED), 0); }},
        {"close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Escape", [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }},
    };
    for (const Row& row : rows) {
        for (const bool ownerEnabled : {true, false}) {
            EnableWindow(owner, ownerEnabled ? TRUE : FALSE);
            bool ownerDisabledWhileOpen = false;
            {
                ModalAnswerer answerer([&](HWND dialog) {
                    ownerDisabledWhileOpen = !IsWindowEnabled(owner);
                    row.close(dialog);
                });
                EXPECT_TRUE(presenter.OpenWithDueReminder(kDate, reminders::ShowStoredValue(reminders::ReminderKind::Solar,
                                                                                           "10,阳历")));
            }
            EXPECT_TRUE(ownerDisabledWhileOpen) << row.name;
            EXPECT_FALSE(presenter.IsOpen()) << row.name;
            EXPECT_FALSE(editor.IsOpen()) << row.name;
            EXPECT_FALSE(IsWindowVisible(editor.Handle())) << row.name;
            EXPECT_EQ(IsWindowEnabled(owner) != FALSE, ownerEnabled) << row.name;
        }
    }
    EnableWindow(owner, TRUE);
}

TEST_F(ReminderEditorTest, AnOpeningFromTheCalendarLoadsRightAfterItAppears) {
    file.WriteReminders({L"03月08日=12,午饭"});
    std::wstring noteSeen;
    {
        ModalAnswerer answerer([&](HWND dialog) {
            const HWND memo = GetDlgItem(dialog, EditorId(EditorItem::Note));
            // The load runs 10 ms after the dialog appears.
            for (int tries = 0; tries < 200 && testing::WindowText(memo).empty(); ++tries) Sleep(10);
            noteSeen = testing::WindowText(memo);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(EditorId(EditorItem::Close), BN_CLICKED), 0);
        });
        EXPECT_TRUE(presenter.OpenOnDate(kDate));
    }
    EXPECT_EQ(noteSeen, L"午饭");
    EXPECT_FALSE(presenter.IsOpen());
}

}  // namespace
}  // namespace qelmora::win32ui
