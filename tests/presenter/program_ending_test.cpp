#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "presenter/program_ending.hpp"
#include "reminders/reminder_store.hpp"
#include "tests/presenter/fake_views.hpp"
#include "tests/presenter/temp_folder.hpp"

// The program ends on a request from outside whatever is open and whenever it comes: each case
// sends the request from inside one of the program's modal moments and checks that every loop is
// left, the program's own end ran once its windows exist, and nothing starts after it.
namespace qelmora::presenter {
namespace {

using testing::FakeCalendarView;
using testing::FakeEditorView;
using testing::FakeProgramView;

// A program on 8 March 2012 at 10:00:00 with today's reminder in its file, so that the start-up
// check brings up the editor, and a first start that tells the user about start at login.
class ProgramEndingTest : public ::testing::Test {
public:  // the rows of the table below reach in
    testing::TempFolder folder;
    LocalDateTime now{2012, 3, 8, 10, 0, 0};
    FakeProgramView view;
    FakeEditorView editorView;
    FakeCalendarView calendarView;
    std::unique_ptr<CalendarPresenter> calendar;
    std::unique_ptr<ProgramPresenter> program;
    int loopsLeft = 0;
    ProgramEnding ending{[this] { ++loopsLeft; }};
    // Runs while the start's message about start at login is open.
    std::function<void()> whileFirstStartMessage;

    void MakeProgram() {
        const std::filesystem::path file = folder.Path() / "UserInfo.ini";
        reminders::ReminderStore(file).WriteReminder("03月08日", "10,交房租");
        ProgramServices services;
        services.reminderFile = file;
        services.clock = [this] { return now; };
        services.choices.registerAutoStart = [this](const TellShellMessage& tell) {
            tell({MessageTone::Information, "自动启动注册", "已注册", ""});
            if (whileFirstStartMessage) whileFirstStartMessage();
        };
        services.exporting.homeFolder = folder.Path();
        calendar = std::make_unique<CalendarPresenter>(calendarView, CalendarPresenter::Hooks{[this] { return now; }, {}, {}, {}});
        view.buildCalendar = [this] { calendar->Start(); };
        program = std::make_unique<ProgramPresenter>(ViewsOf(view, editorView), Residency::Tray, services, *calendar);
        view.closeMainWindow = [this] {
            if (program->CloseRequested() == ProgramPresenter::CloseAnswer::Allow) view.EndProgram();
        };
        program->Attach();
        ending.Attach(program.get());
    }

    [[nodiscard]] bool AnyTimerRunning() const {
        for (ProgramTimer timer : {ProgramTimer::PeriodicCheck, ProgramTimer::StartUpCheck, ProgramTimer::Hide,
                                   ProgramTimer::TrayWatch}) {
            if (view.Running(timer)) return true;
        }
        return false;
    }
};

TEST_F(ProgramEndingTest, ARequestBeforeTheProgramsWindowsLeavesTheMessagesLoop) {
    ending.Request();
    EXPECT_TRUE(ending.Requested());
    EXPECT_EQ(loopsLeft, 1);
    EXPECT_EQ(ProgramEnding::kExitStatus, 0);
}

TEST_F(ProgramEndingTest, ARequestWhileAModalMomentIsOpenEndsTheProgram) {
    struct Case {
        const char* moment;
        std::function<void(ProgramEndingTest&)> arrange;  // makes the request come while it is open
        std::function<void(ProgramEndingTest&)> open;
    };
    const auto request = [](ProgramEndingTest& test) { test.ending.Request(); };
    const std::vector<Case> cases{
        {"nothing open", {}, [request](ProgramEndingTest& test) {
             test.program->FormShow();
             request(test);
         }},
        {"the first start's message", [request](ProgramEndingTest& test) {
             test.whileFirstStartMessage = [&test, request] { request(test); };
         }, [](ProgramEndingTest& test) { test.program->FormShow(); }},
        {"the reminder editor", [request](ProgramEndingTest& test) {
             test.editorView.whileOpen = [&test, request] { request(test); };
         }, [](ProgramEndingTest& test) {
             test.program->FormShow();
             test.program->TimerFired(ProgramTimer::StartUpCheck);
         }},
        {"the about box", [request](ProgramEndingTest& test) {
             test.view.whileAboutBoxOpen = [&test, request] { request(test); };
         }, [](ProgramEndingTest& test) {
             test.program->FormShow();
             test.program->MenuChosen(MenuCommand::About);
         }},
        {"the month's list", [request](ProgramEndingTest& test) {
             test.view.whileMonthListOpen = [&test, request](MonthList&) { request(test); };
         }, [](ProgramEndingTest& test) {
             test.program->FormShow();
             test.program->MenuChosen(MenuCommand::MonthReminders);
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.moment);
        view = FakeProgramView{};
        editorView = FakeEditorView{};
        loopsLeft = 0;
        whileFirstStartMessage = {};
        ending = ProgramEnding{[this] { ++loopsLeft; }};
        MakeProgram();
        if (row.arrange) row.arrange(*this);
        row.open(*this);
        EXPECT_TRUE(ending.Requested());
        EXPECT_TRUE(program->Ending());
        EXPECT_TRUE(view.ended);
        EXPECT_GE(loopsLeft, 1);
        EXPECT_FALSE(AnyTimerRunning());
        EXPECT_FALSE(editorView.open);
        // A tick already queued brings up nothing.
        const int editorsBefore = editorView.modalRuns;
        program->TimerFired(ProgramTimer::StartUpCheck);
        program->TimerFired(ProgramTimer::PeriodicCheck);
        EXPECT_EQ(editorView.modalRuns, editorsBefore);
    }
}

TEST_F(ProgramEndingTest, TheFirstStartDoesNotGoOnAfterARequestDuringItsMessage) {
    MakeProgram();
    whileFirstStartMessage = [this] { ending.Request(); };
    program->FormShow();
    // The calendar was drawn before the message stood over it; nothing after the message ran.
    EXPECT_EQ(view.calendarBuilds, 1);
    EXPECT_FALSE(AnyTimerRunning());
}

TEST_F(ProgramEndingTest, EveryFurtherRequestLeavesTheLoopsAgain) {
    MakeProgram();
    program->FormShow();
    ending.Request();
    ending.Request();
    EXPECT_EQ(loopsLeft, 2);
    EXPECT_EQ(view.closeRequests, 1);  // the program's own end ran once
}

TEST_F(ProgramEndingTest, TheExitItemCountsAsEnding) {
    MakeProgram();
    program->FormShow();
    EXPECT_FALSE(ending.Requested());
    program->MenuChosen(MenuCommand::Quit);
    EXPECT_TRUE(ending.Requested());
}

}  // namespace
}  // namespace qelmora::presenter
