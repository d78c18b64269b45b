#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "presenter/program_presenter.hpp"
#include "presenter/startup_presenter.hpp"
#include "shell/window_texts.hpp"
#include "tests/presenter/fake_views.hpp"
#include "tests/presenter/temp_folder.hpp"

// The start-up of both programs, from the platform's facts to the hidden window: which copy runs,
// what it says and in which order, and how it stays reachable, with views that only record.
namespace qelmora::presenter {
namespace {

using testing::FakeCalendarView;
using testing::FakeEditorView;
using testing::FakeProgramView;

class RecordingStartupView : public StartupView {
public:
    std::vector<UserMessage> told;
    void Tell(const UserMessage& message) override { told.push_back(message); }
};

// What the user meets from the process start to the end of the first show.
struct StartupCase {
    const char* name;
    StartupFacts facts;
    bool firstStart;  // no start-at-login entry yet: the registration tells the user
    // The start-up's messages as caption and text, in order.
    std::vector<std::pair<std::string, std::string>> toldBeforeWindows;
    bool runs;
    Residency residency;
    bool trayIcon;
    // The registration's message of the first start; empty: none.
    std::string toldAtFirstShow;
    bool hidesAfterStart;
};

void PrintTo(const StartupCase& row, std::ostream* out) { *out << row.name; }

std::pair<std::string, std::string> Said(std::string_view caption, std::string_view text) {
    return {std::string(caption), std::string(text)};
}

constexpr StartupFacts kTray{true, false, true};
constexpr StartupFacts kNoTray{true, false, false};
constexpr StartupFacts kRunningWithTray{false, false, true};
constexpr StartupFacts kRunningWithoutTray{false, false, false};
// The mark could not be made: Linux counts the copy as the only one, Windows as not the first.
constexpr StartupFacts kMarkFailedRunsOn{true, true, true};
constexpr StartupFacts kMarkFailedEnds{false, true, true};

const StartupCase kCases[] = {
    {"tray", kTray, false, {}, true, Residency::Tray, true, "", true},
    {"no tray", kNoTray, false, {}, true, Residency::Window, false, "", false},
    {"already running", kRunningWithTray, false, {Said("Qelmora", kAlreadyRunningMessage)}, false, Residency::Tray,
     false, "", false},
    {"already running without a tray", kRunningWithoutTray, false,
     {Said("Qelmora", kAlreadyRunningWithoutTrayMessage)}, false, Residency::Tray, false, "", false},
    {"running mark fails, runs on", kMarkFailedRunsOn, false, {Said("Qelmora", kNoRunningMarkMessage)}, true,
     Residency::Tray, true, "", true},
    {"running mark fails, ends", kMarkFailedEnds, false, {Said("失败", "创建互斥失败! ")}, false, Residency::Tray,
     false, "", false},
    {"first start", kTray, true, {}, true, Residency::Tray, true, "with tray", true},
    {"first start without a tray", kNoTray, true, {}, true, Residency::Window, false, "without tray", false},
};

class StartupPresenterTest : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupPresenterTest, RunsTheChecksInOrderAndStartsAsTheFactsSay) {
    const StartupCase& row = GetParam();
    RecordingStartupView startupView;
    const StartupDecision decision = StartupPresenter(startupView).Start(row.facts);

    std::vector<std::pair<std::string, std::string>> said;
    for (const UserMessage& message : startupView.told) said.emplace_back(message.caption, message.text);
    EXPECT_EQ(said, row.toldBeforeWindows);
    ASSERT_EQ(decision.run, row.runs);
    if (!decision.run) return;
    EXPECT_EQ(decision.residency, row.residency);

    // The program as the assembly hands it the decision, with a start-at-login entry that is
    // missing on the first start; the registration's message names the tray only with one.
    testing::TempFolder folder;
    FakeProgramView view;
    FakeEditorView editorView;
    FakeCalendarView calendarView;
    CalendarPresenter calendar(calendarView, CalendarPresenter::Hooks{[] { return LocalDateTime{2012, 3, 8, 10, 0, 0}; }, {}, {}, {}});
    view.buildCalendar = [&calendar] { calendar.Start(); };
    bool calendarBuiltWhenTold = false;
    ProgramServices services;
    services.reminderFile = folder.Path() / "UserInfo.ini";
    services.clock = [] { return LocalDateTime{2012, 3, 8, 10, 0, 0}; };
    services.choices.registerAutoStart = [&](const TellShellMessage& tell) {
        if (!row.firstStart) return;
        calendarBuiltWhenTold = view.calendarBuilds == 1;
        tell({MessageTone::Information, "自动启动注册",
              decision.residency == Residency::Tray ? "with tray" : "without tray", ""});
    };
    ProgramPresenter program(ViewsOf(view, editorView), decision.residency, services, calendar);
    program.Attach();
    EXPECT_EQ(view.trayIcon, row.trayIcon) << "the tray icon is ready before the first show";
    EXPECT_EQ(view.calendarBuilds, 0);

    program.FormShow();
    EXPECT_EQ(view.calendarBuilds, 1);
    const std::string toldAtFirstShow = view.told.empty() ? std::string() : view.told.front().text;
    EXPECT_EQ(toldAtFirstShow, row.toldAtFirstShow);
    if (row.firstStart) {
        EXPECT_TRUE(calendarBuiltWhenTold) << "the message stands over the drawn calendar";
    }
    EXPECT_TRUE(view.Running(ProgramTimer::PeriodicCheck));
    EXPECT_TRUE(view.Running(ProgramTimer::StartUpCheck));
    EXPECT_EQ(view.Running(ProgramTimer::Hide), row.hidesAfterStart);
    EXPECT_EQ(view.Running(ProgramTimer::TrayWatch), !row.trayIcon) << "without a tray the program waits for one";
    EXPECT_TRUE(program.StartedUp());

    program.FormShow();
    EXPECT_EQ(view.calendarBuilds, 1) << "a later show does not start the program again";
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupPresenterTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StartupCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name.push_back(*c);
                             }
                             return name;
                         });

}  // namespace
}  // namespace qelmora::presenter
