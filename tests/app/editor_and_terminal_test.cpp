// The terminal's add and delete and the editor write the same bytes for the same entries, and
// the month's list window shows the month's rows and opens the editor on a row's date.
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/reminder_commands.hpp"
#include "app/month_reminders_dialog.hpp"
#include "app/reminder_editor.hpp"
#include "tests/support/modal_dialog_closer.hpp"
#include "tests/reminders/temp_folder.hpp"

namespace qelmora {
namespace {

using reminders::testing::ReadBytes;
using reminders::testing::TempFolder;
using reminders::testing::WriteBytes;

// One reminder in two forms: words for the terminal, numbers and a button index for the editor.
// The two forms of a row must agree, as "10" and button 1 do, or the files differ for a reason
// that is not the program's.
struct Entry {
    const char* date;
    int year, month, day;
    bool lunar;
    const char* hourWord;  // as the terminal takes it
    int hourButton;        // 0 to 3: HourButtons[0] (every full hour) to HourButtons[3] (17)
    const char* note;
};

// Opens the editor on the entry's date as the calendar does, and works its controls once the
// load has run.
void InEditor(presenter::EditorPresenter& editor, const reminders::DateReminderKeys& keys,
              const std::function<void(TForm4&)>& act) {
    // Must stand before OpenOnDate: its function works the dialog while that call is under way,
    // and the counts are read once the call is back.
    testing::ModalDialogCloser<TForm4> closer([&](TForm4& dialog) {
        // A failed ASSERT leaves this lambda only, so act is then not run on a dialog that is
        // still loading.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Timer1->isActive(); }, 2000));
        act(dialog);
    });
    editor.OpenOnDate(keys);
    EXPECT_EQ(closer.Handled(), 1);
    EXPECT_FALSE(closer.Forced());
}

// The click on SpeedButton1 comes last, as it saves what the other controls hold. When this
// returns the file is written, and the test compares its bytes right away.
void SaveInEditor(presenter::EditorPresenter& editor, const Entry& entry) {
    InEditor(editor, reminders::ReminderKeysOf(entry.year, entry.month, entry.day), [&entry](TForm4& dialog) {
        (entry.lunar ? dialog.RadioButton2 : dialog.RadioButton1)->setChecked(true);
        dialog.HourButtons[static_cast<std::size_t>(entry.hourButton)]->setChecked(true);
        dialog.Memo1->setPlainText(QString::fromUtf8(entry.note));
        QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
    });
}

// The clock is fixed at midnight of 16 December 2026, so the result does not hang on the day of
// the run. Both output streams are dropped; callers judge by the returned code.
int RunTerminal(const std::filesystem::path& store, std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    return cli::RunRemindersCommand(args, {store, {2026, 12, 16}, {2026, 12, 16, 0, 0, 0}, out, err});
}

// Compares the files after every entry, so a difference names the entry that made it. The rows
// bring a line break, a comma, a backslash and a euro sign in the notes, a leap day, a day in a
// repeated lunar month, and one date first as lunar and then as solar.
TEST(EditorAndTerminalTest, WriteTheSameBytesForTheSameEntries) {
    const std::vector<Entry> entries = {
        {"2026-09-25", 2026, 9, 25, true, "10", 1, "中秋\n回家, 吃月饼"},
        {"2024-02-29", 2024, 2, 29, false, "all", 0, "闰日 C:\\temp"},
        {"2023-03-31", 2023, 3, 31, true, "17", 3, "闰二月的一天 €"},
        {"2026-09-25", 2026, 9, 25, false, "12", 2, "改成阳历"},
    };
    TempFolder folder;
    const auto byEditor = folder.File("editor.ini");
    const auto byTerminal = folder.File("terminal.ini");
    // Both start from the same file written on Windows, whose other lines must stay as they are.
    const std::string start = "[\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2]\r\n03\xD4\xC2" "08\xC8\xD5=10,\xD1\xF4\r\n";
    // The literal above is cut before the 08 because a hex escape takes in all hex digits that
    // follow it; uncut, the 08 would become part of the escape.
    WriteBytes(byEditor, start);
    WriteBytes(byTerminal, start);
    reminders::ReminderStore store(byEditor);
    TForm4 dialog;
    presenter::EditorPresenter editor(store, dialog);
    // Dialog and presenter need each other: the presenter is built on the dialog, and the dialog
    // gets the presenter here, before the first entry opens it.
    dialog.Attach(editor);
    for (const Entry& entry : entries) {
        SaveInEditor(editor, entry);
        // A refused add would make the files differ for another reason, so it ends the test.
        ASSERT_EQ(RunTerminal(byTerminal, {"add", entry.date, entry.lunar ? "--lunar" : "--solar", "--hour",
                                           entry.hourWord, entry.note}),
                  0)
            << entry.date;
        EXPECT_EQ(ReadBytes(byTerminal), ReadBytes(byEditor)) << entry.date;
    }
    // RadioButton1 picks the solar reminder, as --solar does for the terminal below.
    InEditor(editor, reminders::ReminderKeysOf(2026, 9, 25), [](TForm4& shown) {
        shown.RadioButton1->setChecked(true);
        QTest::mouseClick(shown.SpeedButton3, Qt::LeftButton);
    });
    ASSERT_EQ(RunTerminal(byTerminal, {"delete", "2026-09-25", "--solar"}), 0);
    EXPECT_EQ(ReadBytes(byTerminal), ReadBytes(byEditor));
    // Equal files alone would also pass if neither side had written anything.
    EXPECT_NE(ReadBytes(byTerminal), start);
}

// The list of March 2023: 二月初十 falls on 1 and 31 March (the second month repeats that year).
class MonthRemindersDialogTest : public ::testing::Test {
protected:
    // The model's lambda returns a copy of this vector at each call, so a test changes what the
    // list reads by changing the member.
    std::vector<reminders::StoredReminder> stored = {{"二月初十", "17,农历\n第二行"}, {"03月05日", "10,阳历"}};
    std::vector<reminders::CalendarDate> opened;
};

// Two stored reminders give three rows, and the solar one comes between the two days of the lunar
// one: the rows go by date, not in stored order.
TEST_F(MonthRemindersDialogTest, ListsTheMonthsRemindersByDate) {
    presenter::MonthList model(2023, 3, [this] { return stored; }, {});
    MonthRemindersDialog list(model);
    list.show();
    EXPECT_EQ(list.windowTitle(), QString::fromUtf8("2023年3月的提醒"));
    ASSERT_EQ(list.Rows->topLevelItemCount(), 3);
    EXPECT_TRUE(list.Rows->isVisible());
    EXPECT_FALSE(list.EmptyLabel->isVisible());
    const std::vector<std::vector<const char*>> expected = {
        {"2023-03-01", "阴历", "晚 17 点提醒", "农历 / 第二行"},
        {"2023-03-05", "阳历", "早 10 点提醒", "阳历"},
        {"2023-03-31", "阴历", "晚 17 点提醒", "农历 / 第二行"},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(list.Rows->topLevelItem(row)->text(column), QString::fromUtf8(expected[row][column]))
                << row << "," << column;
        }
    }
    // The cell joins the note's lines with a slash; the tip keeps the line break.
    EXPECT_EQ(list.Rows->topLevelItem(0)->toolTip(3), QString::fromUtf8("农历\n第二行"));
}

// The store still holds both reminders, but neither falls in April 2023: the list is empty through
// the choice of month, not through an empty store.
TEST_F(MonthRemindersDialogTest, AnEmptyMonthSaysSo) {
    presenter::MonthList model(2023, 4, [this] { return stored; }, {});
    MonthRemindersDialog list(model);
    list.show();
    EXPECT_FALSE(list.Rows->isVisible());
    EXPECT_TRUE(list.EmptyLabel->isVisible());
    EXPECT_EQ(list.EmptyLabel->text(), QString::fromUtf8("本月没有提醒"));
}

TEST_F(MonthRemindersDialogTest, EnterAndDoubleClickOpenTheEditorOnTheRowsDateAndTheListFollows) {
    // Each opening takes one entry from stored. Two entries allow two openings; pop_back on an
    // empty vector is undefined.
    presenter::MonthList model(2023, 3, [this] { return stored; }, [&](const reminders::CalendarDate& date) {
        opened.push_back(date);
        stored.pop_back();  // the editor deleted the solar reminder
    });
    MonthRemindersDialog list(model);
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    ASSERT_TRUE(list.Rows->hasFocus());
    // From the first row, 1 March, to the second, 5 March.
    QTest::keyClick(list.Rows, Qt::Key_Down);
    QTest::keyClick(list.Rows, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (reminders::CalendarDate{2023, 3, 5}));
    EXPECT_TRUE(list.isVisible()) << "Enter opens the row; it does not close the list";
    ASSERT_EQ(list.Rows->topLevelItemCount(), 2);

    // Measured after the list has followed the deletion: with 5 March gone, row 1 is now 31 March.
    const QRect second = list.Rows->visualItemRect(list.Rows->topLevelItem(1));
    // The first click of a double-click comes as a click.
    QTest::mouseClick(list.Rows->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(list.Rows->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], (reminders::CalendarDate{2023, 3, 31}));

    QTest::keyClick(list.Rows, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
}

}  // namespace
}  // namespace qelmora
