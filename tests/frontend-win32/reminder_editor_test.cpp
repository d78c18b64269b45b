// The Windows reminder editor over a reminder file in a temporary folder: the load, the three
// refusals in order with the file unchanged, saves and deletes with the file's GBK bytes, an
// unreadable file, and every way of closing. Message boxes are answered from the test.
#include "frontend-win32/reminder_editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend-win32/label_control.hpp"
#include "frontend-win32/wide.hpp"
#include "reminders/note_escape.hpp"
#include "tests/frontend-win32/modal_answerer.hpp"
#include "tests/frontend-win32/reminder_file_fixture.hpp"

namespace qelmora::win32ui {
namespace {

using testing::Gbk;
using testing::ModalAnswerer;
using testing::PumpUntil;
using testing::ReminderFileFixture;
using testing::SeenModal;

HWND MakeOwner() {
    return CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

// The editor on 8 March 2012 (二月十六), shown without a modal loop of its own, so that the test
// drives it from its own thread; the periodic check it pauses and resumes is counted.
class ReminderEditorTest : public ::testing::Test {
protected:
    ReminderFileFixture file;
    HWND owner = MakeOwner();
    ReminderEditor editor{reminders::ReminderStore(file.Path())};
    std::vector<std::string> checkCalls;

    void SetUp() override {
        ASSERT_TRUE(editor.Create(owner));
        editor.PausePeriodicCheck = [this] { checkCalls.push_back("pause"); };
        editor.ResumePeriodicCheck = [this] { checkCalls.push_back("resume"); };
        editor.SetDateKeys({"03月08日", "二月十六"});
        ShowWindow(editor.Handle(), SW_SHOWNOACTIVATE);
    }
    void TearDown() override { DestroyWindow(owner); }

    HWND Item(int id) { return GetDlgItem(editor.Handle(), id); }
    bool Checked(int id) { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void Click(int id) { SendMessageW(Item(id), BM_CLICK, 0, 0); }
    void Press(int id) { SendMessageW(editor.Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id))); }
    void TypeNote(const wchar_t* note) { SetWindowTextW(Item(editor::Memo1), note); }
    std::wstring Note() { return testing::WindowText(Item(editor::Memo1)); }
    // Presses a button and answers the message boxes it brings up.
    std::vector<SeenModal> PressAnswering(int id) {
        ModalAnswerer answerer(ModalAnswerer::PressOk, editor.Handle());
        Press(id);
        return answerer.Seen();
    }
    std::vector<SeenModal> LoadAnswering() {
        ModalAnswerer answerer(ModalAnswerer::PressOk, editor.Handle());
        editor.Timer1Timer();
        return answerer.Seen();
    }
};

TEST_F(ReminderEditorTest, IsLaidOutAsDesigned) {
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
    for (const Row& row : std::vector<Row>{{editor::GroupBox1, L"选择阴阳历"},
                                           {editor::RadioButton3, L"全天整点提醒"},
                                           {editor::RadioButton4, L"早 10 点提醒"},
                                           {editor::RadioButton5, L"中 12 点提醒"},
                                           {editor::RadioButton6, L"晚 17 点提醒"},
                                           {editor::SpeedButton1, L"保 存"},
                                           {editor::SpeedButton3, L"删 除"},
                                           {editor::SpeedButton2, L"关 闭"},
                                           {editor::Label1, L"03月08日"},
                                           {editor::Label2, L"03月08日"},
                                           {editor::Label3, L"二月十六"},
                                           {editor::Label4, L"二月十六"}}) {
        EXPECT_EQ(testing::WindowText(Item(row.id)), row.text) << "control " << row.id;
    }
    EXPECT_FALSE(IsWindowEnabled(Item(editor::SpeedButton3)));
    EXPECT_EQ(LabelTextColour(Item(editor::Label2)), RGB(255, 0, 0));
}

TEST_F(ReminderEditorTest, KeyboardGoesKindNoteThenTheHoursWithTenFirst) {
    std::vector<int> order;
    HWND control = GetNextDlgTabItem(editor.Handle(), nullptr, FALSE);
    for (int step = 0; step < 4 && control != nullptr; ++step) {
        order.push_back(GetDlgCtrlID(control));
        control = GetNextDlgTabItem(editor.Handle(), control, FALSE);
    }
    EXPECT_EQ(order, (std::vector<int>{editor::RadioButton1, editor::Memo1, editor::RadioButton4, editor::RadioButton1}));
    // Within the hours' group the arrows go on in the order 早 10 点, 全天整点, 中 12 点, 晚 17 点.
    std::vector<int> hours{editor::RadioButton4};
    for (int step = 0; step < 3; ++step) hours.push_back(GetDlgCtrlID(GetNextDlgGroupItem(editor.Handle(), Item(hours.back()), FALSE)));
    EXPECT_EQ(hours, (std::vector<int>{editor::RadioButton4, editor::RadioButton3, editor::RadioButton5, editor::RadioButton6}));
}

TEST_F(ReminderEditorTest, OpeningADayWithoutAReminderShowsAnEmptyEditor) {
    Click(editor::RadioButton1);
    TypeNote(L"old");
    EXPECT_TRUE(LoadAnswering().empty());
    for (int id : {editor::RadioButton1, editor::RadioButton2, editor::RadioButton3, editor::RadioButton4,
                   editor::RadioButton5, editor::RadioButton6}) {
        EXPECT_FALSE(Checked(id)) << id;
    }
    EXPECT_EQ(Note(), L"");
    EXPECT_FALSE(IsWindowEnabled(Item(editor::SpeedButton3)));
    EXPECT_EQ(checkCalls, std::vector<std::string>{"pause"});
}

TEST_F(ReminderEditorTest, TheLoadShowsTheLunarReminderWhenBothExist) {
    file.WriteReminders({L"03月08日=10,阳历的", L"二月十六=17,阴历的\\n第二行"});
    EXPECT_TRUE(LoadAnswering().empty());
    EXPECT_TRUE(Checked(editor::RadioButton2));
    EXPECT_FALSE(Checked(editor::RadioButton1));
    EXPECT_TRUE(Checked(editor::RadioButton6));
    EXPECT_EQ(Note(), L"阴历的\r\n第二行");
    EXPECT_TRUE(IsWindowEnabled(Item(editor::SpeedButton3)));
}

TEST_F(ReminderEditorTest, EachRefusalInOrderLeavesTheFileAndTheEntriesAsTheyAre) {
    file.WriteReminders({L"二月十六=12,留着"});
    const std::string before = file.Bytes();
    struct Row {
        int kind;
        int hour;
        const wchar_t* note;
        const wchar_t* message;
    };
    const std::vector<Row> rows{
        {0, 0, L"", L"请选择阴阳历！"},
        {0, editor::RadioButton4, L"有字", L"请选择阴阳历！"},
        {editor::RadioButton1, 0, L"", L"请选择提醒时段！"},
        {editor::RadioButton1, editor::RadioButton4, L"", L"请填写提醒语！"},
    };
    for (const Row& row : rows) {
        editor.ShowReminder({});
        if (row.kind != 0) Click(row.kind);
        if (row.hour != 0) Click(row.hour);
        TypeNote(row.note);
        const std::vector<SeenModal> seen = PressAnswering(editor::SpeedButton1);
        ASSERT_EQ(seen.size(), 1u) << "only the first missing entry is reported";
        EXPECT_EQ(seen[0].text, row.message);
        EXPECT_EQ(file.Bytes(), before);
        EXPECT_TRUE(IsWindowVisible(editor.Handle())) << "the editor stays open";
        EXPECT_EQ(Note(), row.note) << "the entries stay for correction";
    }
    EXPECT_TRUE(checkCalls.empty());
}

TEST_F(ReminderEditorTest, AnUnknownHourCodeLoadsWithNoHourAndASaveAsksForOne) {
    file.WriteReminders({L"03月08日=09,九点"});
    LoadAnswering();
    EXPECT_TRUE(Checked(editor::RadioButton1));
    for (int id : {editor::RadioButton3, editor::RadioButton4, editor::RadioButton5, editor::RadioButton6}) EXPECT_FALSE(Checked(id));
    const std::vector<SeenModal> seen = PressAnswering(editor::SpeedButton1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, L"请选择提醒时段！");
}

TEST_F(ReminderEditorTest, SavingOneKindRemovesTheOtherAndWritesGbkBytes) {
    file.WriteReminders({L"二月十六=17,旧的阴历", L"12月25日=00,别的日子"});
    LoadAnswering();
    Click(editor::RadioButton1);
    Click(editor::RadioButton4);
    TypeNote(L"买菜\r\n两行");
    EXPECT_TRUE(PressAnswering(editor::SpeedButton1).empty());
    const std::string bytes = file.Bytes();
    // The line break escaped as the store escapes it.
    const std::wstring line = L"03月08日=" + Wide(reminders::EncodeStoredValue("10,买菜\n两行"));
    EXPECT_NE(line.find(L"\\n"), std::wstring::npos);
    EXPECT_NE(bytes.find(Gbk(line)), std::string::npos) << "the key and the note in GBK";
    EXPECT_EQ(bytes.find(Gbk(L"二月十六")), std::string::npos) << "the date keeps one reminder";
    EXPECT_NE(bytes.find(Gbk(L"12月25日=00,别的日子")), std::string::npos);
    EXPECT_FALSE(IsWindowVisible(editor.Handle()) && editor.IsOpen());
    EXPECT_EQ(Note(), L"");
    EXPECT_EQ(checkCalls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(ReminderEditorTest, DeleteRemovesOnlyTheCheckedKind) {
    file.WriteReminders({L"03月08日=10,阳历的", L"二月十六=17,阴历的"});
    LoadAnswering();
    ASSERT_TRUE(Checked(editor::RadioButton2));
    EXPECT_TRUE(PressAnswering(editor::SpeedButton3).empty());
    const std::string bytes = file.Bytes();
    EXPECT_EQ(bytes.find(Gbk(L"二月十六")), std::string::npos);
    EXPECT_NE(bytes.find(Gbk(L"03月08日=10,阳历的")), std::string::npos);
    LoadAnswering();
    EXPECT_TRUE(Checked(editor::RadioButton1)) << "the solar one comes up at the next opening";
}

TEST_F(ReminderEditorTest, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
    // UTF-16 with its byte order mark: refused, not guessed at.
    const std::string unreadable("\xFF\xFE[\0a\0]\0\r\0\n\0", 12);
    file.Write(unreadable);
    const std::vector<SeenModal> load = LoadAnswering();
    ASSERT_EQ(load.size(), 1u);
    EXPECT_EQ(load[0].text.rfind(L"Unable to read", 0), 0u) << "the message names the failure";
    Click(editor::RadioButton1);
    Click(editor::RadioButton4);
    TypeNote(L"不能丢");
    const std::vector<SeenModal> save = PressAnswering(editor::SpeedButton1);
    ASSERT_EQ(save.size(), 1u);
    EXPECT_EQ(file.Bytes(), unreadable);
    EXPECT_EQ(Note(), L"不能丢") << "the editor keeps the entries";
}

TEST_F(ReminderEditorTest, WithoutALunarKeyOnlyTheSolarKindCanBeChosen) {
    editor.SetDateKeys({"03月08日", ""});
    EXPECT_FALSE(IsWindowEnabled(Item(editor::RadioButton2)));
    editor.SetDateKeys({"03月08日", "二月十六"});
    EXPECT_TRUE(IsWindowEnabled(Item(editor::RadioButton2)));
}

// The real modal loop: the editor is opened as its openers open it and closed from the second
// thread in each way the user can close it.
TEST_F(ReminderEditorTest, EveryWayOfClosingEndsTheModalLoopAndResumesThePeriodicCheck) {
    ShowWindow(editor.Handle(), SW_HIDE);
    struct Row {
        const char* name;
        std::function<void(HWND)> close;
    };
    const std::vector<Row> rows{
        {"关 闭", [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(editor::SpeedButton2, BN_CLICKED), 0); }},
        {"close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Escape", [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }},
    };
    for (const Row& row : rows) {
        checkCalls.clear();
        editor.FromCalendar = 0;
        {
            ModalAnswerer answerer([&](HWND dialog) { row.close(dialog); });
            editor.ShowModal();
        }
        EXPECT_FALSE(editor.IsOpen()) << row.name;
        EXPECT_FALSE(IsWindowVisible(editor.Handle())) << row.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << row.name;
        EXPECT_EQ(checkCalls, std::vector<std::string>{"resume"}) << row.name;
    }
}

TEST_F(ReminderEditorTest, AnOpeningFromTheCalendarLoadsRightAfterItAppears) {
    ShowWindow(editor.Handle(), SW_HIDE);
    file.WriteReminders({L"03月08日=12,午饭"});
    editor.FromCalendar = 1;
    std::wstring noteSeen;
    {
        ModalAnswerer answerer([&](HWND dialog) {
            const HWND memo = GetDlgItem(dialog, editor::Memo1);
            // The load runs 10 ms after the dialog appears.
            for (int tries = 0; tries < 200 && testing::WindowText(memo).empty(); ++tries) Sleep(10);
            noteSeen = testing::WindowText(memo);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(editor::SpeedButton2, BN_CLICKED), 0);
        });
        editor.ShowModal();
    }
    EXPECT_EQ(noteSeen, L"午饭");
    EXPECT_EQ(checkCalls, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace qelmora::win32ui
