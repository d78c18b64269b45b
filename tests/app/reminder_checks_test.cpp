/*
 * Runs the main window with its timers, a clock the tests set and a temporary home folder, and
 * checks how reminders bring up the editor and how quitting ends it. The editor is modal, so a
 * ModalDialogCloser is made before the step that opens it, and its callback looks at the editor or
 * works it while the modal loop runs. Once the editor has closed, the tests read the closer's
 * count, the timers and the windows' visibility. Hooks on the form stand in for ending the program
 * and showing messages, so these can be counted or collected.
 */
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/about_box.hpp"
#include "app/main_window.hpp"
#include "tests/app/assembled_main_window.hpp"
#include "app/calendar_window.hpp"
#include "app/reminder_editor.hpp"
#include "calendarview/month_view_model.hpp"
#include "reminders/reminder_keys.hpp"
#include "tests/support/modal_dialog_closer.hpp"
#include "tests/support/qt_literal.hpp"
#include "tests/support/temp_home.hpp"

namespace qelmora {
namespace {

using testing::Q;
using presenter::MenuCommand;
using presenter::ProgramTimer;

// The reminder checks' wiring in the Qt program: its timers run the presenter's checks, which
// bring up the real editor; the rules themselves are tested once in tests/presenter. The main
// window on 8 March 2012 (lunar 二月十六) at 10:00:00, with a reminder file of its own.
class ReminderChecksTest : public ::testing::Test {
protected:
    // Declared before the form, whose environment takes its path from here. Members are destroyed
    // in reverse order, so the form goes before the about box, the calendar and the folder it
    // uses.
    testing::TempHome home;
    // The calendar and the form read this through lambdas holding this, so assigning it in a test
    // moves the clock of a window already built.
    LocalDateTime now{2012, 3, 8, 10, 0, 0};
    xDate calendar{[this] { return now; }};
    TForm2 aboutBox;
    AssembledMainWindow form{calendar, [this]() -> TForm2& { return aboutBox; }, Residency::Window,
                ShellEnvironment{home.Path() / "UserInfo.ini", [this] { return now; }, "/opt/qelmora/bin/qelmora", {}}};
    int programEnds = 0;

    // Without these hooks a quit would reach the real program end, and a message would need
    // someone to answer it.
    void SetUp() override {
        form.EndProgramNow = [this] { ++programEnds; };
        form.ShowMessage = [](const UserMessage&) {};
    }

    // Writes to the same path the form was given, so its checks find the reminder. The value is
    // the hour, a comma and the note: 10,早会 shows as the 10 o'clock button and the memo text 早会.
    void Store(const std::string& key, const std::string& value) {
        reminders::ReminderStore(home.Path() / "UserInfo.ini").WriteReminder(key, value);
    }
};

TEST_F(ReminderChecksTest, TheStartUpTimerBringsUpTheRealEditorFilledAndItsCloseResumesThePeriodicCheck) {
    Store("03月08日", "10,早会");
    now = {2012, 3, 8, 9, 0, 0};  // nothing due: only the start-up check shows it
    std::vector<std::string> seen;
    testing::ModalDialogCloser<TForm4> closer([&](TForm4& editor) {
        // The state is gathered as texts while the editor is up and compared after it has closed.
        // The last entry shows that the periodic check stands still meanwhile.
        seen = {editor.Label1->text().toStdString(), editor.Label3->text().toStdString(),
                editor.RadioButton1->isChecked() ? "solar" : "other", editor.HourButtons[1]->isChecked() ? "10" : "other",
                editor.Memo1->toPlainText().toStdString(), editor.SpeedButton3->isEnabled() ? "deletable" : "not",
                form.Timer(ProgramTimer::PeriodicCheck)->isActive() ? "check running" : "check paused"};
        QTest::mouseClick(editor.SpeedButton2, Qt::LeftButton);
    });
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Handled() == 1 && !form.Form4().isVisible(); }, 3000));
    EXPECT_FALSE(closer.Forced());
    EXPECT_EQ(seen, (std::vector<std::string>{"03月08日", "二月十六", "solar", "10", "早会", "deletable",
                                              "check paused"}));
    EXPECT_TRUE(form.Timer(ProgramTimer::PeriodicCheck)->isActive());
    // The button carries the solar key followed directly by the lunar key of the day.
    EXPECT_EQ(form.Button3->text(), Q("03月08日二月十六"));
}

// 关闭退出程序 while an editor is open, whichever way it was opened: the editor closes, the
// program ends once, and nothing runs on after it (the lunar reminder due in the same second
// does not come up, no timer starts again).
TEST_F(ReminderChecksTest, QuittingWhileAnEditorIsModalEndsCleanly) {
    struct Way {
        const char* name;
        // Has to return only after the editor has closed, since the expectations after the call
        // read the final state without waiting.
        std::function<void(TForm1&, xDate&)> open;
    };
    // The double-click aims at the cell of 1 March plus 7, which is 8 March, the day the clock
    // shows.
    const std::vector<Way> ways{
        {"a double-click on a day",
         [](TForm1&, xDate& calendar) { calendar.Presenter().DayCellDoubleClick(FirstDayCell(2012, 3) + 7); }},
        {"the start-up check",
         [](TForm1& form, xDate&) { form.Presenter().TimerFired(presenter::ProgramTimer::StartUpCheck); }},
        {"the periodic check",
         [](TForm1& form, xDate&) { form.Presenter().TimerFired(presenter::ProgramTimer::PeriodicCheck); }},
    };
    // A window that has quit cannot serve the next way, so each round gets its own folder,
    // calendar, form and count of program ends.
    for (const Way& way : ways) {
        testing::TempHome wayHome;
        xDate wayCalendar{[this] { return now; }};
        AssembledMainWindow wayForm{wayCalendar, [this]() -> TForm2& { return aboutBox; }, Residency::Window,
                       ShellEnvironment{wayHome.Path() / "UserInfo.ini", [this] { return now; }, "/opt/qelmora/bin/qelmora", {}}};
        int ends = 0;
        wayForm.EndProgramNow = [&ends] { ++ends; };
        wayForm.ShowMessage = [](const UserMessage&) {};
        reminders::ReminderStore(wayHome.Path() / "UserInfo.ini").WriteReminder("03月08日", "10,阳历的");
        reminders::ReminderStore(wayHome.Path() / "UserInfo.ini").WriteReminder("二月十六", "10,阴历的");
        wayForm.show();
        // Stopped so that the editor comes up by way.open alone, and not by the start-up timer
        // firing in between.
        wayForm.Timer(ProgramTimer::StartUpCheck)->stop();
        // Quit is triggered from inside the editor's own modal loop, so the loop has to unwind
        // before way.open returns.
        testing::ModalDialogCloser<TForm4> closer([&](TForm4&) { wayForm.Action(MenuCommand::Quit)->trigger(); });
        way.open(wayForm, wayCalendar);
        // Both stored reminders are for hour 10 of this day, so a check that carried on after the
        // quit would bring up a second editor and make this 2.
        EXPECT_EQ(closer.Handled(), 1) << way.name;
        EXPECT_FALSE(closer.Forced()) << way.name;
        EXPECT_EQ(ends, 1) << way.name;
        EXPECT_FALSE(wayForm.Form4().isVisible()) << way.name;
        EXPECT_FALSE(wayForm.isVisible()) << way.name;
        // An ordinary close starts this timer again; a close caused by quitting must not.
        EXPECT_FALSE(wayForm.Timer(ProgramTimer::PeriodicCheck)->isActive()) << way.name;
        EXPECT_FALSE(wayForm.Timer(ProgramTimer::StartUpCheck)->isActive()) << way.name;
    }
}

// Where a tray holds the program, the message comes at its icon.
TEST(ReminderChecksInTheTray, TheStartUpMessageComesAtTheTrayIcon) {
    testing::TempHome home;
    LocalDateTime now{2012, 3, 8, 9, 0, 1};
    xDate calendar{[&now] { return now; }};
    TForm2 aboutBox;
    AssembledMainWindow form{calendar, [&aboutBox]() -> TForm2& { return aboutBox; }, Residency::Tray,
                ShellEnvironment{home.Path() / "UserInfo.ini", [&now] { return now; }, "/opt/qelmora/bin/qelmora"}};
    std::ofstream(home.Path() / "UserInfo.ini", std::ios::binary) << "\xFF\r\n";
    int boxes = 0;
    std::vector<UserMessage> atTheIcon;
    form.ShowMessage = [&boxes](const UserMessage&) { ++boxes; };
    form.ShowTrayMessage = [&atTheIcon](const UserMessage& message) { atTheIcon.push_back(message); };
    // Called directly, so the test needs neither a shown window nor a wait for the timer.
    form.Presenter().StartUpCheck();
    if (!form.TrayIcon1->supportsMessages()) GTEST_SKIP() << "this platform's tray shows no messages";
    EXPECT_EQ(boxes, 0);
    ASSERT_EQ(atTheIcon.size(), 1U);
    EXPECT_TRUE(atTheIcon[0].text.contains(QStringLiteral("第 1 行")));
}

}  // namespace
}  // namespace qelmora
