/*
 * Drives an EditorPresenter with a real ReminderStore on a file in a temporary folder. A test
 * usually writes the file first, then opens the editor; the fake view's modal run calls whileOpen,
 * and inside that callback the test plays the user and calls Save, Delete or Close. The presenter
 * has to end the modal run itself, which the view records in ended. What is left afterwards, in
 * the file's bytes, the store's values and the messages in view.told, is checked once the opening
 * has returned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "presenter/editor_presenter.hpp"
#include "tests/presenter/fake_views.hpp"
#include "tests/presenter/temp_folder.hpp"

// The reminder editor's behaviour, once for both programs, with a view that only records. The
// same program runs on Linux and, cross-built, under Wine: the golden file below proves that both
// editors write the same bytes for the same entries.
namespace qelmora::presenter {
namespace {

using reminders::HourChoice;
using reminders::ReminderKind;
using testing::FakeEditorView;
using testing::ReadBytes;
using testing::WriteBytes;

// Both keys name entries of GbkFileWithBoth, so a load on this date finds a solar and a lunar
// reminder together.
const reminders::DateReminderKeys kDate{"03月08日", "二月十六"};

// The file's text is GBK while the expectations in the tests are UTF-8, so a matching note also
// proves the conversion. The literal is split before "08" because a hex escape takes every hex
// digit that follows: unsplit, \xC2 would be read as \xC208.
std::string GbkFileWithBoth() {
    return "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n"                       // [提醒信息]
           "03\xD4\xC2" "08\xC8\xD5=10,\xD1\xF4\xC0\xFA\r\n"              // 03月08日=10,阳历
           "\xB6\xFE\xD4\xC2\xCA\xAE\xC1\xF9=17,\xD2\xF5\xC0\xFA\r\n";  // 二月十六=17,阴历
}

// A damaged file: UTF-16 text, of which no line can be read.
const std::string kDamaged = std::string("\xFF\xFE[\0", 4);

// The members are built in the order they are declared: file needs folder, store needs file, and
// editor needs store and view. Moving one above what it uses would hand over something not yet
// constructed.
class EditorPresenterTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    std::filesystem::path file = folder.Path() / "UserInfo.ini";
    reminders::ReminderStore store{file};
    FakeEditorView view;
    EditorPresenter editor{store, view};

    // Opens the editor on the date as a double-click does; act runs once the load has run.
    void OpenFromCalendar(const std::function<void()>& act, const reminders::DateReminderKeys& keys = kDate) {
        // Shown has to start the load timer and LoadTimer has to stop it. The fake timer never
        // fires by itself, so the load is called by hand. A failed ASSERT_TRUE returns from this
        // lambda only: act is skipped, and the test goes on after the opening with ended still
        // false.
        view.whileOpen = [this, act] {
            editor.Shown();
            ASSERT_TRUE(view.loadTimerRunning);
            editor.LoadTimer();
            EXPECT_FALSE(view.loadTimerRunning);
            act();
        };
        EXPECT_TRUE(editor.OpenOnDate(keys));
    }
    // Sets what the controls hold, as typing would, and leaves view.shown at what the presenter
    // last showed.
    void Enter(ReminderKind kind, HourChoice hour, const std::string& note) { view.entries = {kind, hour, note}; }
};

TEST_F(EditorPresenterTest, OpeningADayWithoutAReminderShowsAnEmptyEditor) {
    // Leftovers from an earlier opening: without them the empty values below could be the fake's
    // own defaults and would prove nothing about the presenter.
    view.ShowReminder({ReminderKind::Solar, HourChoice::TenOClock, "上次的", true});
    OpenFromCalendar([this] {
        EXPECT_EQ(view.shown.kind, ReminderKind::None);
        EXPECT_EQ(view.shown.hour, HourChoice::None);
        EXPECT_TRUE(view.shown.note.empty());
        EXPECT_FALSE(view.shown.deletable);
        EXPECT_EQ(view.keys.solar, kDate.solar);
        EXPECT_EQ(view.keys.lunar, kDate.lunar);
        // An opening on a date gives 1 here; the opening by a check, further down, gives 0.
        EXPECT_EQ(editor.FromCalendar(), 1);
        editor.Close();
    });
    EXPECT_TRUE(view.ended);
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(file));  // looking leaves no file behind
}

TEST_F(EditorPresenterTest, TheLoadShowsTheLunarReminderWhenBothExist) {
    WriteBytes(file, GbkFileWithBoth());
    OpenFromCalendar([this] {
        EXPECT_EQ(view.shown.kind, ReminderKind::Lunar);
        EXPECT_EQ(view.shown.hour, HourChoice::SeventeenOClock);
        EXPECT_EQ(view.shown.note, "阴历");
        EXPECT_TRUE(view.shown.deletable);
        editor.Close();
    });
}

TEST_F(EditorPresenterTest, AnUnknownHourCodeLoadsWithNoHourAndASaveAsksForOne) {
    // No hour choice has the code 99. The kind and the note still load, so the save gets past the
    // question for the kind and stops at the one for the hour.
    WriteBytes(file, "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n03\xD4\xC2" "08\xC8\xD5=99,note\r\n");
    const std::string before = ReadBytes(file);
    OpenFromCalendar([this] {
        EXPECT_EQ(view.shown.kind, ReminderKind::Solar);
        EXPECT_EQ(view.shown.hour, HourChoice::None);
        EXPECT_EQ(view.shown.note, "note");
        editor.Save();
        EXPECT_TRUE(view.open);
        editor.Close();
    });
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0], (UserMessage{Tone::Plain, "Qelmora", "请选择提醒时段！", ""}));
    // Neither the load nor the refused save may rewrite the unknown code, so the 99 is still in
    // the file.
    EXPECT_EQ(ReadBytes(file), before);
}

// The checks run in the order kind, hour, note, and the first one that fails gives the only
// message. The first row lacks all three and is asked for the kind alone; the third lacks hour and
// note and is asked for the hour.
TEST_F(EditorPresenterTest, EachRefusalInOrderLeavesTheStoreAndTheEntriesAsTheyAre) {
    struct Row {
        ReminderKind kind;
        HourChoice hour;
        const char* note;
        const char* message;
    };
    const std::vector<Row> rows{
        {ReminderKind::None, HourChoice::None, "", "请选择阴阳历！"},
        {ReminderKind::None, HourChoice::TenOClock, "记得", "请选择阴阳历！"},
        {ReminderKind::Solar, HourChoice::None, "", "请选择提醒时段！"},
        {ReminderKind::Lunar, HourChoice::None, "记得", "请选择提醒时段！"},
        {ReminderKind::Solar, HourChoice::TenOClock, "", "请填写提醒语！"},
        {ReminderKind::Lunar, HourChoice::SeventeenOClock, "", "请填写提醒语！"},
    };
    for (const Row& row : rows) {
        WriteBytes(file, GbkFileWithBoth());
        const std::string before = ReadBytes(file);
        view.told.clear();
        OpenFromCalendar([&] {
            Enter(row.kind, row.hour, row.note);
            editor.Save();
            EXPECT_TRUE(view.open) << row.message;
            // The fake empties entries.note on ClearNote, so the rows that carry a note fail here
            // if a refused save clears it.
            EXPECT_EQ(view.entries.note, row.note) << row.message;
            editor.Close();
        });
        ASSERT_EQ(view.told.size(), 1U) << row.message;
        EXPECT_EQ(view.told[0].text, row.message);
        EXPECT_EQ(view.told[0].tone, Tone::Plain);
        EXPECT_EQ(ReadBytes(file), before) << row.message;
    }
}

// A value is the hour's two-digit code, a comma and the note: TenOClock gives "10,…" and
// EveryFullHour "00,…". The third row enters CR LF and expects the same value as the first.
TEST_F(EditorPresenterTest, SavingOneKindRemovesTheOther) {
    struct Row {
        ReminderKind kind;
        HourChoice hour;
        const char* kept;
        const char* gone;
        const char* note;
        const char* value;
    };
    // The Windows memo ends its lines with CR LF; the note is kept with line feeds only.
    const std::vector<Row> rows{
        {ReminderKind::Solar, HourChoice::TenOClock, "03月08日", "二月十六", "新的\n第二行", "10,新的\n第二行"},
        {ReminderKind::Lunar, HourChoice::EveryFullHour, "二月十六", "03月08日", "新的\n第二行", "00,新的\n第二行"},
        {ReminderKind::Solar, HourChoice::TenOClock, "03月08日", "二月十六", "新的\r\n第二行", "10,新的\n第二行"},
    };
    for (const Row& row : rows) {
        WriteBytes(file, GbkFileWithBoth());
        // There is no Close in this callback: a save that succeeds has to end the modal run
        // itself, or ended stays false.
        OpenFromCalendar([&] {
            Enter(row.kind, row.hour, row.note);
            editor.Save();
        });
        EXPECT_TRUE(view.ended) << row.kept;
        EXPECT_TRUE(view.told.empty());
        EXPECT_TRUE(view.entries.note.empty());  // the note is cleared on a save
        EXPECT_EQ(store.ReadReminder(row.kept), row.value);
        // The store answers "无提醒" for a key without an entry, so this shows that the other kind's
        // entry has gone.
        EXPECT_EQ(store.ReadReminder(row.gone), "无提醒");
    }
}

// The bytes a save writes, for both programs: this test runs on Linux and under Wine against the
// same golden file, made by a save of a solar reminder over a date that held both kinds.
TEST_F(EditorPresenterTest, ASaveWritesTheGoldenBytesOnEverySystem) {
    WriteBytes(file, GbkFileWithBoth());
    OpenFromCalendar([this] {
        Enter(ReminderKind::Solar, HourChoice::NoonTwelve, "午饭后散步");
        editor.Save();
    });
    const std::string golden = ReadBytes(std::filesystem::path(QELMORA_PRESENTER_FIXTURES) / "saved_solar_gbk.ini");
    // Rules out an empty golden file first, so that the comparison cannot pass on two empty
    // strings.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ReadBytes(file), golden);
}

TEST_F(EditorPresenterTest, DeleteRemovesOnlyTheCheckedKind) {
    WriteBytes(file, GbkFileWithBoth());
    OpenFromCalendar([this] {
        // The load put the lunar reminder into the controls, so the delete takes the lunar entry
        // and leaves the solar one for the second opening.
        ASSERT_EQ(view.entries.kind, ReminderKind::Lunar);
        editor.Delete();
    });
    EXPECT_TRUE(view.ended);
    EXPECT_EQ(store.ReadReminder("二月十六"), "无提醒");
    EXPECT_EQ(store.ReadReminder("03月08日"), "10,阳历");

    OpenFromCalendar([this] {  // the solar one comes up now
        EXPECT_EQ(view.shown.kind, ReminderKind::Solar);
        EXPECT_EQ(view.shown.hour, HourChoice::TenOClock);
        EXPECT_EQ(view.shown.note, "阳历");
        editor.Delete();
    });
    EXPECT_EQ(store.ReadReminder("03月08日"), "无提醒");
}

TEST_F(EditorPresenterTest, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
    WriteBytes(file, kDamaged);
    OpenFromCalendar([this] {
        ASSERT_EQ(view.told.size(), 1U);
        EXPECT_EQ(view.told[0].tone, Tone::Error);
        // With position 0, rfind can match only at the start, so this tests a prefix and leaves
        // the rest of the message open.
        EXPECT_EQ(view.told[0].text.rfind("Unable to read ", 0), 0U) << view.told[0].text;
        EXPECT_FALSE(view.told[0].detail.empty());
        EXPECT_FALSE(view.shown.deletable);  // nothing was loaded that could be deleted

        Enter(ReminderKind::Solar, HourChoice::TenOClock, "新的");
        editor.Save();
        // The messages are not cleared in between: the load's error is still at 0 and the save's
        // comes after it at 1.
        ASSERT_EQ(view.told.size(), 2U);
        EXPECT_EQ(view.told[1].text.rfind("Unable to write to ", 0), 0U) << view.told[1].text;
        EXPECT_TRUE(view.open);  // the entries stay for another try
        EXPECT_EQ(view.entries.note, "新的");
        editor.Close();
    });
    // kDamaged is built with an explicit length, so its final zero byte takes part in the
    // comparison too.
    EXPECT_EQ(ReadBytes(file), kDamaged);

    // Damaged after the load: the delete is refused the same way.
    WriteBytes(file, GbkFileWithBoth());
    // The two messages of the first half would otherwise break the count of one below.
    view.told.clear();
    OpenFromCalendar([this] {
        // The load has already succeeded on the good file, so the delete has to notice the damage
        // itself when it is about to write.
        WriteBytes(file, kDamaged);
        editor.Delete();
        ASSERT_EQ(view.told.size(), 1U);
        EXPECT_EQ(view.told[0].text.rfind("Unable to write to ", 0), 0U);
        EXPECT_TRUE(view.open);
        editor.Close();
    });
    EXPECT_EQ(ReadBytes(file), kDamaged);
}

// With an empty lunar key a complete lunar entry is refused with the question for the kind, as if
// none were chosen. The editor stays open, and the solar entry made next is saved as "12,…" and
// ends it.
TEST_F(EditorPresenterTest, WithoutALunarKeyOnlyTheSolarKindIsSaved) {
    OpenFromCalendar(
        [this] {
            Enter(ReminderKind::Lunar, HourChoice::NoonTwelve, "2051 年也提醒");
            editor.Save();
            ASSERT_EQ(view.told.size(), 1U);
            EXPECT_EQ(view.told[0].text, "请选择阴阳历！");
            Enter(ReminderKind::Solar, HourChoice::NoonTwelve, "2051 年也提醒");
            editor.Save();
        },
        {"03月08日", ""});
    EXPECT_EQ(view.keys.lunar, "");
    EXPECT_EQ(store.ReadReminder("03月08日"), "12,2051 年也提醒");
}

// The view is told whether the lunar kind can be chosen; it decides nothing itself.
TEST_F(EditorPresenterTest, TheLunarKindCanBeChosenOnlyForADateWithALunarKey) {
    struct Case {
        const char* name;
        reminders::DateReminderKeys keys;
        bool byCheck;
        bool choosable;
    };
    for (const Case& row : {Case{"a date of the calendar's years", kDate, false, true},
                            Case{"a date after them", {"03月08日", ""}, false, false},
                            Case{"a due reminder of such a date", {"03月08日", ""}, true, false},
                            Case{"a due reminder with a lunar key", kDate, true, true}}) {
        // Starts from the opposite of the expected value, so a presenter that never tells the view
        // fails in each row.
        view.lunarKindChoosable = !row.choosable;
        view.whileOpen = [this] { editor.Close(); };
        if (row.byCheck) {
            editor.OpenWithDueReminder(row.keys, {ReminderKind::Solar, HourChoice::TenOClock, "阳历", true});
        } else {
            editor.OpenOnDate(row.keys);
        }
        EXPECT_EQ(view.lunarKindChoosable, row.choosable) << row.name;
        EXPECT_EQ(view.keys.lunar, row.keys.lunar) << row.name;
    }
}

TEST_F(EditorPresenterTest, AClosedEditorsLoadNeverRunsAfterwards) {
    view.whileOpen = [this] {
        editor.Shown();
        // Close has to stop the timer that Shown started; left running, it would load into an
        // editor that is no longer open.
        editor.Close();  // before the load's 10 ms have passed
    };
    editor.OpenOnDate(kDate);
    EXPECT_FALSE(view.loadTimerRunning);
    EXPECT_TRUE(view.ended);
}

// The due reminder comes with the call, so Shown starts no load. The file holds both kinds and a
// load would have shown the lunar one; seeing the solar one proves that nothing was read over it.
TEST_F(EditorPresenterTest, AnOpeningByACheckLoadsNothingAndNeverOpensTwice) {
    WriteBytes(file, GbkFileWithBoth());
    view.whileOpen = [this] {
        editor.Shown();
        EXPECT_FALSE(view.loadTimerRunning);
        EXPECT_EQ(editor.FromCalendar(), 0);
        EXPECT_EQ(view.shown.kind, ReminderKind::Solar);
        // An opening while the editor is open returns false and leaves the shown keys alone;
        // modalRuns stays at 1.
        EXPECT_FALSE(editor.OpenOnDate({"01月01日", "腊月初十"}));
        EXPECT_EQ(view.keys.solar, kDate.solar);
        EXPECT_EQ(view.keys.lunar, kDate.lunar);
        editor.Close();
    };
    EXPECT_TRUE(editor.OpenWithDueReminder(kDate, {ReminderKind::Solar, HourChoice::TenOClock, "阳历", true}));
    EXPECT_EQ(view.modalRuns, 1);
    EXPECT_TRUE(view.ended);
}

TEST_F(EditorPresenterTest, ACloseWhileClosedDoesNothing) {
    editor.Close();
    // The fake counts each EndModal that arrives while no modal run is open, so a stray one shows
    // up here.
    EXPECT_EQ(view.endedWhileClosed, 0);
}

}  // namespace
}  // namespace qelmora::presenter
